#include "controls/view/control_palette.h"

namespace tavrin {

const ControlPalette& ControlPalette::current() {
  static const ControlPalette palette;
  return palette;
}

QFont ControlPalette::font(int size) {
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setPixelSize(size);
  return font;
}

}  // namespace tavrin
