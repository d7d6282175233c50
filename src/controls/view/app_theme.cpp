#include "controls/view/app_theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace tavrin {

namespace {

QPalette appPalette() {
  using namespace theme;
  QPalette palette;
  palette.setColor(QPalette::Window, themeColor(colour::bodyBackground));
  palette.setColor(QPalette::WindowText, themeColor(colour::nearBlackText));
  palette.setColor(QPalette::Base, themeColor(colour::white));
  palette.setColor(QPalette::AlternateBase, themeColor(colour::bodyBackground));
  palette.setColor(QPalette::Text, themeColor(colour::nearBlackText));
  palette.setColor(QPalette::Button, themeColor(colour::bodyBackground));
  palette.setColor(QPalette::ButtonText, themeColor(colour::nearBlackText));
  palette.setColor(QPalette::Highlight, themeColor(grey::shade400));
  palette.setColor(QPalette::HighlightedText, themeColor(colour::white));
  palette.setColor(QPalette::ToolTipBase, themeColor(colour::tooltipBackground));
  palette.setColor(QPalette::ToolTipText, themeColor(colour::tooltipText));
  palette.setColor(QPalette::PlaceholderText, themeColor(grey::shade200));
  palette.setColor(QPalette::Link, themeColor(grey::shade900));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, themeColor(colour::buttonDisabledForeground));
  palette.setColor(QPalette::Disabled, QPalette::Text, themeColor(colour::buttonDisabledForeground));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, themeColor(colour::buttonDisabledForeground));
  return palette;
}
}  // namespace

QString styleSheetColor(theme::Argb argb) {
  const QColor colour = themeColor(argb);
  return QStringLiteral("rgba(%1, %2, %3, %4)")
      .arg(colour.red())
      .arg(colour.green())
      .arg(colour.blue())
      .arg(colour.alpha());
}

QFont themeFont(int pointSize) {
  QFont font(QString::fromLatin1(theme::font::family));
  font.setPointSize(pointSize > 0 ? pointSize : theme::font::basePointSize);
  return font;
}

QFont themePixelFont(int pixelSize) {
  QFont font(QString::fromLatin1(theme::font::family));
  font.setPixelSize(pixelSize);
  return font;
}

QString appStyleSheet() {
  using namespace theme;
  return QStringLiteral(
             "QToolTip { color: %1; background-color: %2; border: none; padding: %3px; font-size: %4pt; }\n"
             "QMenu { background-color: %5; border: 1px solid %6; border-radius: %7px; padding: 4px 0px; }\n"
             "QMenu::item { color: %8; padding: 6px %9px; }\n"
             "QMenu::item:selected { background-color: %10; }\n"
             "QMenu::item:disabled { color: %11; }\n"
             "QMenu::separator { height: 1px; background: %6; margin: 4px 0px; }\n")
      .arg(styleSheetColor(colour::tooltipText), styleSheetColor(colour::tooltipBackground),
           QString::number(size::tooltipPadding), QString::number(font::tooltipPointSize),
           styleSheetColor(colour::white), styleSheetColor(colour::lightGreyBorder),
           QString::number(size::menuCornerRadius), styleSheetColor(colour::nearBlackText),
           QString::number(size::menuItemPadding))
      .arg(styleSheetColor(colour::bodyBackground), styleSheetColor(grey::shade100));
}

void applyAppTheme(QApplication& app) {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
  app.setFont(themeFont());
  app.setPalette(appPalette());
  app.setStyleSheet(appStyleSheet());
}

}  // namespace tavrin
