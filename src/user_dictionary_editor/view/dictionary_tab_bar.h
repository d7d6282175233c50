#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

namespace tavrin {

// The dialog's tabs: labels of equal width; the selected one in dark text over a blue 4-pixel
// underline, the others grey. A click on another tab reports its index.
class DictionaryTabBar : public QWidget {
  Q_OBJECT
 public:
  DictionaryTabBar(QStringList labels, std::function<void(int)> onSelected, QWidget* parent = nullptr);

  void setCurrent(int index);
  int current() const { return current_; }
  const QStringList& labels() const { return labels_; }
  QRect tabRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QStringList labels_;
  std::function<void(int)> onSelected_;
  int current_ = 0;
};

}  // namespace tavrin
