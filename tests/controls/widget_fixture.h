#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "controls/view/navigator_overlay.h"
#include "platform/navigator.h"
#include "support/manual_clock.h"

namespace tavrin::test {

// A themed QApplication with the Japanese texts registered, and a window like the main one: a
// text field with the focus, a Ctrl+S action, the navigator and its overlay.
class WidgetFixture : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Lets deferred deletions and posted events run.
  static void settle();
  // The pointer entering or leaving `widget`, as the window system tells it.
  static void hover(QWidget* widget, bool inside);

  ManualClock clock;
  Navigator navigator;
  std::unique_ptr<QWidget> window;
  QLineEdit* editor = nullptr;
  QAction* saveAction = nullptr;
  int saveTriggered = 0;
  NavigatorOverlay* overlay = nullptr;
};

}  // namespace tavrin::test
