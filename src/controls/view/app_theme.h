#pragma once

#include <QColor>
#include <QFont>

#include "controls/theme.h"

class QApplication;

namespace tavrin {

// Installs the editor's one look on the application: its style, font, palette from the grey scale,
// the tooltips' look and the menus' style sheet. The host program calls it once, before the first
// window; a second call changes nothing.
void applyAppTheme(QApplication& app);

inline QColor themeColor(theme::Argb argb) { return QColor::fromRgba(argb); }

// The colour in style sheet form, "rgba(r, g, b, a)".
QString styleSheetColor(theme::Argb argb);

// The theme's font at `pointSize` (the base size when 0 or less).
QFont themeFont(int pointSize = 0);

// The theme's font, `pixelSize` logical pixels high (the sizes of the screen descriptions).
QFont themePixelFont(int pixelSize);

}  // namespace tavrin
