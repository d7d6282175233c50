#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "controls/my_dropdown_button_controller.h"

namespace tavrin {

class DropdownMenuOverlay;

// One row of the open menu, without its value.
struct DropdownMenuRow {
  QString text;
  bool enabled = true;
  DropdownItemAlignment alignment = DropdownItemAlignment::start;
  QString tooltip;
  bool operator==(const DropdownMenuRow&) const = default;
};

// What the drop-down button shows: the menu's rows, what the closed button shows per row (the
// row's own text unless its user built other faces), the selected position, the hint and whether
// it can open. Filled in from MyDropdownButton's controller.
struct DropdownButtonFace {
  std::vector<DropdownMenuRow> rows;
  std::vector<MyDropdownSelectedItem> faces;
  std::optional<int> selectedIndex;
  std::optional<QString> hint;
  bool enabled = false;
  double itemHeight = 20;
  bool isExpanded = false;
  // Space before each text, in the button and in the menu.
  int indent = 0;
  // The background while the button holds the keyboard focus; none: the palette's.
  std::optional<QColor> focusColor;
  bool operator==(const DropdownButtonFace&) const = default;
};

// The Qt alignment of an entry's content in its row.
Qt::Alignment dropdownAlignment(DropdownItemAlignment alignment);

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
  DropdownMenuOverlay* openMenu() const;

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
