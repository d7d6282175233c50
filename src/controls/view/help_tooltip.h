#pragma once

#include <QWidget>
#include <memory>

#include "controls/tooltip_wait.h"

namespace tavrin {

class TooltipBubble;

// A question mark in a circle that shows its message while the pointer rests on it.
class HelpTooltip : public QWidget {
  Q_OBJECT
 public:
  HelpTooltip(Clock& clock, const QString& message, int textSize = 12, int iconSize = 16, QWidget* parent = nullptr);
  ~HelpTooltip() override;

  bool isMessageVisible() const { return wait_.isVisible(); }
  QString message() const { return message_; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString message_;
  int textSize_;
  int iconSize_;
  TooltipWait wait_;
  std::unique_ptr<TooltipBubble> bubble_;
};

}  // namespace tavrin
