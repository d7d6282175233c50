#pragma once

#include <QAbstractButton>
#include <QColor>

#include "controls/view/icon_factory.h"

namespace tavrin {

// A button of the list page: an icon before its label, 120 by 46; under the pointer the icon and label
// take the button's hover colour; disabled it is grey and ignores clicks.
class DictionaryListButton : public QAbstractButton {
  Q_OBJECT
 public:
  DictionaryListButton(IconShape icon, const QString& label, QColor hoverColour, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {120, 46}; }
  bool isHovered() const { return hovered_; }
  // The colour the icon and label are drawn in now.
  QColor foreground() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  IconShape icon_;
  QColor hoverColour_;
  bool hovered_ = false;
};

}  // namespace tavrin
