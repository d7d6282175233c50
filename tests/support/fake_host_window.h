#pragma once

#include <QStringList>

#include "platform/host/host_window.h"

namespace tavrin::test {

// A window service for tests: keeps the state it is given and records, in `events`, what was done
// in which order ("title", "minimumSize", "maximumSize", "bounds", "show", "focus", ...).
class FakeHostWindow : public HostWindow {
 public:
  QString title() const override { return title_; }
  void setTitle(const QString& title) override {
    title_ = title;
    events.append(QStringLiteral("title"));
  }
  void setMinimumSize(QSize size) override {
    minimumSize = size;
    events.append(QStringLiteral("minimumSize"));
  }
  void setMaximumSize(std::optional<QSize> size) override {
    maximumSize = size;
    maximumSizeSet = true;
    events.append(QStringLiteral("maximumSize"));
  }
  QRect bounds() const override { return bounds_; }
  void setBounds(const QRect& bounds) override {
    bounds_ = bounds;
    events.append(QStringLiteral("bounds"));
  }
  bool isVisible() const override { return visible_; }
  void show() override {
    visible_ = true;
    events.append(QStringLiteral("show"));
  }
  void hide() override {
    visible_ = false;
    events.append(QStringLiteral("hide"));
  }
  void focus() override {
    focused = true;
    events.append(QStringLiteral("focus"));
  }
  bool isMaximized() const override { return maximized_; }
  bool isMinimized() const override { return minimized_; }
  void maximize() override { maximized_ = true; }
  void unmaximize() override { maximized_ = false; }
  void minimize() override { minimized_ = true; }
  void setPreventClose(bool prevent) override { preventClose_ = prevent; }
  bool isPreventClose() const override { return preventClose_; }
  Signal<>& closeRequested() override { return closeRequested_; }
  void destroy() override {
    destroyed = true;
    visible_ = false;
    events.append(QStringLiteral("destroy"));
  }

  // Plays the user asking to close the window: closes it unless closing is prevented.
  void requestClose() {
    if (preventClose_) {
      closeRequested_.publish();
    } else {
      visible_ = false;
    }
  }

  QStringList events;
  QSize minimumSize;
  std::optional<QSize> maximumSize;
  bool maximumSizeSet = false;
  bool focused = false;
  bool destroyed = false;

 private:
  QString title_;
  QRect bounds_;
  bool visible_ = false;
  bool maximized_ = false;
  bool minimized_ = false;
  bool preventClose_ = false;
  Signal<> closeRequested_;
};

}  // namespace tavrin::test
