#include "controls/loading_controller.h"

#include <gtest/gtest.h>
#include <QObject>

namespace tavrin {
namespace {

TEST(LoadingControllerTest, SecondShowGivesNoneAndLeavesTheFirstOverlay) {
  Navigator navigator;
  LoadingController loading(navigator);
  QObject first, second;
  const auto handle = loading.show(&first);
  ASSERT_TRUE(handle.has_value());
  EXPECT_TRUE(loading.isShowing());
  EXPECT_EQ(loading.show(&second), std::nullopt);
  ASSERT_EQ(navigator.entries().size(), 1u);
  EXPECT_EQ(navigator.top()->route.content, &first);
  EXPECT_EQ(navigator.top()->route.dismissal, BarrierDismissal::notDismissible);
  EXPECT_FALSE(navigator.dismissByBarrier());

  loading.hide(std::nullopt);  // the refused caller hides nothing
  EXPECT_TRUE(loading.isShowing());
  loading.hide(handle);
  EXPECT_FALSE(loading.isShowing());
  EXPECT_FALSE(navigator.canPop());
}

// Guards a stale handle clearing the flag of an overlay shown later by someone else.
TEST(LoadingControllerTest, HidingAHandleTwiceDoesNothingTheSecondTime) {
  Navigator navigator;
  LoadingController loading(navigator);
  QObject first, second;
  const auto old = loading.show(&first);
  loading.hide(old);
  const auto current = loading.show(&second);
  ASSERT_TRUE(current.has_value());
  loading.hide(old);
  EXPECT_TRUE(loading.isShowing());
  EXPECT_TRUE(navigator.canPop());
  loading.hide(current);
  EXPECT_FALSE(navigator.canPop());
}

TEST(LoadingControllerTest, HideRemovesItsOwnLayerUnderADialogOpenedOverIt) {
  Navigator navigator;
  LoadingController loading(navigator);
  QObject overlay;
  const auto handle = loading.show(&overlay);
  Route dialog;
  dialog.name = QStringLiteral("dialog");
  auto dialogTask = navigator.push(dialog);
  loading.hide(handle);
  ASSERT_EQ(navigator.entries().size(), 1u);
  EXPECT_EQ(navigator.top()->route.name, "dialog");
  EXPECT_FALSE(loading.isShowing());
}

TEST(LoadingControllerTest, ProgressTextHasOneDecimalAndStartsAtZero) {
  struct Case {
    std::optional<double> progress;
    const char* text;
  };
  for (const Case& c : {Case{0.4567, "45.7%"}, Case{std::nullopt, "0.0%"}, Case{0.0, "0.0%"}, Case{1.0, "100.0%"},
                        Case{1.7, "100.0%"}, Case{-0.2, "0.0%"}, Case{0.00049, "0.0%"}}) {
    EXPECT_EQ(LoadingController::progressText(c.progress), QString::fromLatin1(c.text));
  }
}

}  // namespace
}  // namespace tavrin
