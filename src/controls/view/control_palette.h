#pragma once

#include <QColor>
#include <QFont>

namespace tavrin {

// The colours and fonts of the input controls, kept in one place so that they can follow the
// application theme.
struct ControlPalette {
  QColor text{0xFF212121};
  QColor disabledText{0x61000000};
  QColor hint{0xFF9E9E9E};
  QColor triangleEnabled{0xFF616161};
  QColor triangleDisabled{0xFFBDBDBD};
  QColor underline{0xFFBDBDBD};
  QColor focus{0x1F000000};
  QColor canvas{0xFFFFFFFF};
  QColor shadow{0x40000000};
  QColor rowHover{0x0A000000};
  QColor rowFocus{0x1F000000};
  QColor fieldBackground{0xFFFFFFFF};
  QColor fieldBorder{0xFF9E9E9E};
  QColor pathBorder{0xFF000000};
  QColor readOnlyBackground{0x1F000000};
  QColor buttonIcon{0xFF616161};
  QColor buttonPressed{0x1F000000};
  QColor headerBackground{0xFFF5F5F5};
  QColor divider{0xFFE0E0E0};
  QColor selectedRow{0xFFDDEAFA};
  QColor sortArrowActive{0xFF424242};
  QColor sortArrowInactive{0xFFD6D6D6};
  QColor sliderTrack{0xFFE0E0E0};
  QColor sliderTrackOutline{0xFFBDBDBD};
  QColor sliderTrackOutlineFocused{0xFF616161};
  QColor sliderThumb{0xFFFFFFFF};
  QColor sliderThumbOutline{0xFF9E9E9E};
  QColor sliderThumbOutlineFocused{0xFF424242};
  QColor sliderBar{0xFF4A90E2};
  QColor browseButton{0xFF616161};
  QColor browseButtonText{0xFFFFFFFF};

  static const ControlPalette& current();

  // Noto Sans CJK JP at `pointSize`.
  static QFont font(double pointSize);
};

}  // namespace tavrin
