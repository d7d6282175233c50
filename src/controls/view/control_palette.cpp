#include "controls/view/control_palette.h"

namespace tavrin {

const ControlPalette& ControlPalette::current() {
  static const ControlPalette palette;
  return palette;
}

QFont ControlPalette::font(double pointSize) {
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setPointSizeF(pointSize);
  return font;
}

}  // namespace tavrin
