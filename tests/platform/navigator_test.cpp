#include "platform/navigator.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "support/started_task.h"

namespace tavrin {
namespace {

using test::StartedTask;

Route routeNamed(const char* name, BarrierDismissal dismissal = BarrierDismissal::dismissible) {
  Route route;
  route.name = QString::fromLatin1(name);
  route.dismissal = dismissal;
  return route;
}

TEST(NavigatorTest, PushedRouteIsOpenUntilPoppedAndGivesThePoppedResult) {
  Navigator navigator;
  EXPECT_FALSE(navigator.canPop());
  StartedTask<QVariant> dialog(navigator.push(routeNamed("dialog")));
  ASSERT_TRUE(navigator.canPop());
  EXPECT_EQ(navigator.top()->route.name, "dialog");
  EXPECT_FALSE(dialog.done());

  navigator.pop(QVariant(QStringLiteral("ok")));
  ASSERT_TRUE(dialog.done());
  EXPECT_EQ(dialog.result(), QVariant(QStringLiteral("ok")));
  EXPECT_FALSE(navigator.canPop());
  navigator.pop(QVariant(1));  // nothing open: no effect
  EXPECT_FALSE(navigator.canPop());
}

TEST(NavigatorTest, BackdropPressClosesOnlyDismissibleTopRouteWithNoResult) {
  struct Case {
    const char* name;
    BarrierDismissal dismissal;
    bool closes;
  };
  for (const Case& c : {Case{"dismissible", BarrierDismissal::dismissible, true},
                        Case{"refused", BarrierDismissal::notDismissible, false}}) {
    SCOPED_TRACE(c.name);
    Navigator navigator;
    StartedTask<QVariant> route(navigator.push(routeNamed(c.name, c.dismissal)));
    EXPECT_EQ(navigator.dismissByBarrier(), c.closes);
    EXPECT_EQ(route.done(), c.closes);
    EXPECT_EQ(navigator.canPop(), !c.closes);
    if (c.closes) {
      EXPECT_FALSE(route.result().isValid());
    }
  }
}

TEST(NavigatorTest, BackdropPressOnlyConcernsTheTopmostRoute) {
  Navigator navigator;
  StartedTask<QVariant> below(navigator.push(routeNamed("below")));
  StartedTask<QVariant> above(navigator.push(routeNamed("above", BarrierDismissal::notDismissible)));
  EXPECT_FALSE(navigator.dismissByBarrier());
  EXPECT_FALSE(below.done());
  EXPECT_FALSE(above.done());
}

// Guards the loading overlay's hide closing a dialog opened over it instead of itself.
TEST(NavigatorTest, RemoveClosesExactlyThatRouteAndKeepsTheOnesAbove) {
  Navigator navigator;
  RouteId overlayId = 0;
  StartedTask<QVariant> overlay(navigator.push(routeNamed("overlay", BarrierDismissal::notDismissible), overlayId));
  StartedTask<QVariant> dialog(navigator.push(routeNamed("dialog")));

  EXPECT_TRUE(navigator.remove(overlayId));
  EXPECT_TRUE(overlay.done());
  EXPECT_FALSE(dialog.done());
  ASSERT_EQ(navigator.entries().size(), 1u);
  EXPECT_EQ(navigator.top()->route.name, "dialog");
  EXPECT_FALSE(navigator.remove(overlayId));  // the second removal finds nothing
}

TEST(NavigatorTest, ClosedIsPublishedWithTheNewStackBeforeTheCallerResumes) {
  Navigator navigator;
  std::vector<std::string> events;
  auto onPushed = navigator.pushed.listen(
      [&](RouteId) { events.push_back("pushed depth " + std::to_string(navigator.entries().size())); });
  auto onClosed = navigator.closed.listen(
      [&](RouteId) { events.push_back("closed depth " + std::to_string(navigator.entries().size())); });
  auto caller = [&]() -> QCoro::Task<void> {
    co_await navigator.push(routeNamed("dialog"));
    events.push_back("caller resumed");
  };
  auto running = caller();
  navigator.pop();
  EXPECT_EQ(events, (std::vector<std::string>{"pushed depth 1", "closed depth 0", "caller resumed"}));
}

TEST(NavigatorTest, DestroyingTheNavigatorEndsOpenRoutesWithNoResult) {
  auto navigator = std::make_unique<Navigator>();
  StartedTask<QVariant> first(navigator->push(routeNamed("first")));
  StartedTask<QVariant> second(navigator->push(routeNamed("second")));
  navigator.reset();
  ASSERT_TRUE(first.done());
  ASSERT_TRUE(second.done());
  EXPECT_FALSE(first.result().isValid());
  EXPECT_FALSE(second.result().isValid());
}

TEST(NavigatorTest, CloseAllEndsEveryRouteButTheKeptOneTopmostFirst) {
  Navigator navigator;
  RouteId dialogId = 0, overlayId = 0, questionId = 0;
  StartedTask<QVariant> dialog(navigator.push(routeNamed("dialog"), dialogId));
  StartedTask<QVariant> overlay(navigator.push(routeNamed("overlay"), overlayId));
  StartedTask<QVariant> question(navigator.push(routeNamed("question"), questionId));
  std::vector<RouteId> closedOrder;
  auto onClosed = navigator.closed.listen([&](RouteId id) { closedOrder.push_back(id); });

  navigator.closeAll(overlayId);
  EXPECT_EQ(closedOrder, (std::vector<RouteId>{questionId, dialogId}));
  ASSERT_TRUE(dialog.done());
  ASSERT_TRUE(question.done());
  EXPECT_FALSE(dialog.result().isValid());
  EXPECT_FALSE(question.result().isValid());
  EXPECT_FALSE(overlay.done());
  ASSERT_EQ(navigator.entries().size(), 1u);
  EXPECT_EQ(navigator.top()->id, overlayId);
}

// A caller that resumes while the stack closes and opens its next dialog (a command asking again)
// must not leave that dialog open for a later teardown to resume into freed objects.
TEST(NavigatorTest, ShutDownClosesRoutesOpenedByResumedCallersAndRefusesLaterOnes) {
  Navigator navigator;
  int closedWithoutResult = 0;
  auto askTwice = [&]() -> QCoro::Task<void> {
    for (int i = 0; i < 2; ++i) {
      if (!(co_await navigator.push(routeNamed("question"))).isValid()) ++closedWithoutResult;
    }
  };
  auto caller = askTwice();
  navigator.shutDown();
  EXPECT_EQ(closedWithoutResult, 2);
  EXPECT_FALSE(navigator.canPop());

  StartedTask<QVariant> later(navigator.push(routeNamed("later")));
  ASSERT_TRUE(later.done());
  EXPECT_FALSE(later.result().isValid());
  EXPECT_FALSE(navigator.canPop());
}

}  // namespace
}  // namespace tavrin
