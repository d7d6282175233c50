#pragma once

#include <QUrl>
#include <vector>

#include "platform/host/host_drop_target.h"
#include "platform/host/host_error_hook.h"
#include "platform/host/host_folders.h"
#include "platform/host/host_keyboard_state.h"
#include "platform/host/host_screens.h"
#include "platform/host/host_url_launcher.h"

// The small host services for tests, each holding what the test sets. The window and the file
// dialogs have their own headers.
namespace tavrin::test {

class FakeHostFolders : public HostFolders {
 public:
  std::optional<QString> applicationSupport() const override { return applicationSupportFolder; }
  std::optional<QString> documents() const override { return documentsFolder; }
  std::optional<QString> temporary() const override { return temporaryFolder; }

  std::optional<QString> applicationSupportFolder;
  std::optional<QString> documentsFolder;
  std::optional<QString> temporaryFolder;
};

class FakeHostScreens : public HostScreens {
 public:
  std::vector<Display> displays() const override { return screens; }
  std::optional<Display> primaryDisplay() const override {
    if (screens.empty()) return std::nullopt;
    return screens.front();
  }

  // The first is the primary display.
  std::vector<Display> screens;
};

class FakeHostUrlLauncher : public HostUrlLauncher {
 public:
  bool openUrl(const QUrl& url) override {
    opened.push_back(url);
    return succeeds;
  }

  std::vector<QUrl> opened;
  bool succeeds = true;
};

class FakeHostDropTarget : public HostDropTarget {
 public:
  Signal<FileDrop>& filesDropped() override { return filesDropped_; }
  void drop(const FileDrop& drop) { filesDropped_.publish(drop); }

 private:
  Signal<FileDrop> filesDropped_;
};

class FakeHostKeyboardState : public HostKeyboardState {
 public:
  std::set<Qt::Key> pressedKeys() const override { return pressed; }
  Qt::KeyboardModifiers modifiers() const override { return heldModifiers; }

  std::set<Qt::Key> pressed;
  Qt::KeyboardModifiers heldModifiers;
};

// Plays the host catching an exception at the top of an event handler.
class FakeHostErrorHook : public HostErrorHook {
 public:
  void setUncaughtErrorHandler(Handler handler) override { handler_ = std::move(handler); }
  bool hasHandler() const { return static_cast<bool>(handler_); }

  // Runs `handler` as an event handler would run; an escaping exception goes to the handler set.
  template <typename F>
  void deliverEvent(F&& handler) {
    try {
      handler();
    } catch (...) {
      if (handler_) handler_(std::current_exception());
    }
  }

 private:
  Handler handler_;
};

}  // namespace tavrin::test
