#pragma once

#include <QColor>
#include <QFont>

namespace tavrin {

// The colours and fonts of the input controls, kept in one place so that they can follow the
// application theme.
struct ControlPalette {
  QColor text = QColor::fromRgba(0xFF212121);
  QColor disabledText = QColor::fromRgba(0x61000000);
  QColor hint = QColor::fromRgba(0xFF9E9E9E);
  QColor triangleEnabled = QColor::fromRgba(0xFF616161);
  QColor triangleDisabled = QColor::fromRgba(0xFFBDBDBD);
  QColor underline = QColor::fromRgba(0xFFBDBDBD);
  QColor focus = QColor::fromRgba(0x1F000000);
  QColor canvas = QColor::fromRgba(0xFFFFFFFF);
  QColor shadow = QColor::fromRgba(0x40000000);
  QColor rowHover = QColor::fromRgba(0x0A000000);
  QColor rowFocus = QColor::fromRgba(0x1F000000);
  QColor fieldBackground = QColor::fromRgba(0xFFFFFFFF);
  QColor fieldBorder = QColor::fromRgba(0xFF9E9E9E);
  QColor pathBorder = QColor::fromRgba(0xFF000000);
  QColor readOnlyBackground = QColor::fromRgba(0x1F000000);
  QColor buttonIcon = QColor::fromRgba(0xFF616161);
  QColor buttonPressed = QColor::fromRgba(0x1F000000);
  QColor headerBackground = QColor::fromRgba(0xFFF5F5F5);
  QColor divider = QColor::fromRgba(0xFFE0E0E0);
  QColor selectedRow = QColor::fromRgba(0xFFDDEAFA);
  QColor sortArrowActive = QColor::fromRgba(0xFF424242);
  QColor sortArrowInactive = QColor::fromRgba(0xFFD6D6D6);
  QColor sliderTrack = QColor::fromRgba(0xFFE0E0E0);
  QColor sliderTrackOutline = QColor::fromRgba(0xFFBDBDBD);
  QColor sliderTrackOutlineFocused = QColor::fromRgba(0xFF616161);
  QColor sliderThumb = QColor::fromRgba(0xFFFFFFFF);
  QColor sliderThumbOutline = QColor::fromRgba(0xFF9E9E9E);
  QColor sliderThumbOutlineFocused = QColor::fromRgba(0xFF424242);
  QColor sliderBar = QColor::fromRgba(0xFF4A90E2);
  QColor browseButton = QColor::fromRgba(0xFF616161);
  QColor browseButtonText = QColor::fromRgba(0xFFFFFFFF);

  static const ControlPalette& current();

  // Noto Sans CJK JP, `size` logical pixels high (the sizes of the screen descriptions).
  static QFont font(int size);
};

}  // namespace tavrin
