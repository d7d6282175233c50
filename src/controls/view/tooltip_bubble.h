#pragma once

#include <QLabel>
#include <memory>

namespace tavrin {

// The floating box of a tooltip, shown under its owner. Two looks: the theme's dark tooltip and
// the light box of the help mark.
class TooltipBubble : public QLabel {
  Q_OBJECT
 public:
  enum class Look { standard, help };

  TooltipBubble(const QString& text, Look look, int pointSize);

  // Shows the bubble just under `owner` (centred on it), or hides it.
  void showFor(QWidget* owner);

  // Shows or hides the bubble of `owner`, making it at its first showing; an empty text shows
  // nothing.
  static void toggle(std::unique_ptr<TooltipBubble>& bubble, QWidget* owner, bool visible, const QString& text,
                     Look look, int pointSize);
};

}  // namespace tavrin
