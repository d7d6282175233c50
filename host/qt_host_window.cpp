/*
 * Forwards the window service's calls to the main window and adds logic only where Qt or the
 * platform needs it. Bounds are first fitted to the present displays, and on Wayland only their
 * size is applied.
 */
#include "host/qt_host_window.h"

#include <QGuiApplication>
#include <QWidget>

#include "host/host_main_window.h"
#include "platform/host/window_placement.h"

namespace tavrin {

QtHostWindow::QtHostWindow(HostMainWindow& window, const HostScreens& screens) : window_(window), screens_(screens) {}

QString QtHostWindow::title() const { return window_.windowTitle(); }
void QtHostWindow::setTitle(const QString& title) { window_.setWindowTitle(title); }
void QtHostWindow::setMinimumSize(QSize size) { window_.setMinimumSize(size); }

void QtHostWindow::setMaximumSize(std::optional<QSize> size) {
  // QWIDGETSIZE_MAX is Qt's own "no limit", so an empty size also lifts a maximum set earlier.
  window_.setMaximumSize(size.value_or(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
}

QRect QtHostWindow::bounds() const { return window_.geometry(); }

void QtHostWindow::setBounds(const QRect& bounds) {
  // The displays are read again on each call, so the fitting works with the screens connected now.
  const QRect placed = WindowPlacement::clampOntoDisplays(bounds, screens_.displays());
  if (canPlaceWindows()) {
    window_.setGeometry(placed);
  } else {
    // The position is dropped here, but the size is still the fitted one.
    window_.resize(placed.size());
  }
}

bool QtHostWindow::canPlaceWindows() { return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

bool QtHostWindow::isVisible() const { return window_.isVisible(); }
void QtHostWindow::show() { window_.show(); }
void QtHostWindow::hide() { window_.hide(); }

void QtHostWindow::focus() {
  // Raising only changes the stacking order; keyboard focus has to be requested separately.
  window_.raise();
  window_.activateWindow();
}

bool QtHostWindow::isMaximized() const { return window_.isMaximized(); }
bool QtHostWindow::isMinimized() const { return window_.isMinimized(); }
// Only the maximized bit changes, so the other state flags survive, and a hidden window stays
// hidden, which showMaximized() would not respect.
void QtHostWindow::maximize() { window_.setWindowState(window_.windowState() | Qt::WindowMaximized); }
void QtHostWindow::unmaximize() { window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized); }
void QtHostWindow::minimize() { window_.setWindowState(window_.windowState() | Qt::WindowMinimized); }
void QtHostWindow::setPreventClose(bool prevent) { window_.setPreventClose(prevent); }
bool QtHostWindow::isPreventClose() const { return window_.isPreventClose(); }
Signal<>& QtHostWindow::closeRequested() { return window_.closeRequested(); }
void QtHostWindow::destroy() { window_.destroyWindow(); }

}  // namespace tavrin
