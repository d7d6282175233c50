/*
 * Declares a window service that stores two references and no window state of its own, so the main
 * window and the screens must both outlive it.
 */
#pragma once

#include "platform/host/host_screens.h"
#include "platform/host/host_window.h"

namespace tavrin {

// A forward declaration is enough here, because the class holds only a reference.
class HostMainWindow;

// The window service over the host's main window.
class QtHostWindow : public HostWindow {
 public:
  QtHostWindow(HostMainWindow& window, const HostScreens& screens);

  QString title() const override;
  void setTitle(const QString& title) override;
  void setMinimumSize(QSize size) override;
  void setMaximumSize(std::optional<QSize> size) override;
  QRect bounds() const override;
  // The position can be ignored, so bounds() need not return the rectangle passed in.
  void setBounds(const QRect& bounds) override;
  bool isVisible() const override;
  void show() override;
  void hide() override;
  void focus() override;
  bool isMaximized() const override;
  bool isMinimized() const override;
  void maximize() override;
  void unmaximize() override;
  void minimize() override;
  void setPreventClose(bool prevent) override;
  bool isPreventClose() const override;
  Signal<>& closeRequested() override;
  void destroy() override;

  // Wayland lets no program place its own windows.
  static bool canPlaceWindows();

 private:
  HostMainWindow& window_;
  const HostScreens& screens_;
};

}  // namespace tavrin
