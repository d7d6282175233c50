#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "platform/signal.h"

namespace tavrin {

// The main window as the host program manages it. The window is hidden when the App starts and
// becomes visible only through `show`. UI thread only.
class HostWindow {
 public:
  virtual ~HostWindow() = default;

  virtual QString title() const = 0;
  virtual void setTitle(const QString& title) = 0;

  virtual void setMinimumSize(QSize size) = 0;
  // No size lifts the limit in both directions.
  virtual void setMaximumSize(std::optional<QSize> size) = 0;

  // The window's content area in screen coordinates.
  virtual QRect bounds() const = 0;
  // The size always applies; the position only where the platform lets a program place its
  // windows (not on Wayland). A rectangle off every screen is first moved onto the nearest one.
  virtual void setBounds(const QRect& bounds) = 0;

  virtual bool isVisible() const = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Raises the window and gives it the keyboard focus.
  virtual void focus() = 0;

  virtual bool isMaximized() const = 0;
  virtual bool isMinimized() const = 0;
  virtual void maximize() = 0;
  virtual void unmaximize() = 0;
  virtual void minimize() = 0;

  // While set, a request to close the window (title bar, window manager, keyboard) leaves it open
  // and is published through `closeRequested` instead.
  virtual void setPreventClose(bool prevent) = 0;
  virtual bool isPreventClose() const = 0;
  virtual Signal<>& closeRequested() = 0;

  // Closes the window whatever `setPreventClose` says; the host quits with its last window.
  virtual void destroy() = 0;
};

}  // namespace tavrin
