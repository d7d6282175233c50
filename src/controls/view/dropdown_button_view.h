#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace tavrin {

class DropdownMenuOverlay;

// What the drop-down button shows: the entries' texts, the selected position, the hint and
// whether it can open. Filled in from MyDropdownButton's controller.
struct DropdownButtonFace {
  QStringList texts;
  std::optional<int> selectedIndex;
  std::optional<QString> hint;
  bool enabled = false;
  double itemHeight = 20;
  bool isExpanded = false;
  bool operator==(const DropdownButtonFace&) const = default;
};

// The drop-down button without its value type: draws the face (as wide as the widest entry),
// the triangle and the underline, and opens the menu over its window. `chosen` reports the
// position of the entry picked in the menu; a dismissal reports nothing.
class DropdownButtonView : public QWidget {
  Q_OBJECT
 public:
  explicit DropdownButtonView(QWidget* parent = nullptr);
  ~DropdownButtonView() override;

  void setFace(DropdownButtonFace face);
  const DropdownButtonFace& face() const { return face_; }

  // Opens the menu (as a click would); nothing when disabled.
  void open();
  DropdownMenuOverlay* openMenu() const { return menu_; }

  QSize sizeHint() const override;

 signals:
  void chosen(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void closeMenu();

  DropdownButtonFace face_;
  QPointer<DropdownMenuOverlay> menu_;
};

}  // namespace tavrin
