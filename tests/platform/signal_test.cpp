#include "platform/signal.h"

#include <gtest/gtest.h>
#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {
namespace {

TEST(SignalTest, PublishesToEveryListenerInOrderWithoutReplay) {
  Signal<int> signal;
  std::vector<std::string> seen;
  signal.publish(1);  // nobody listens: lost
  auto a = signal.listen([&](int v) { seen.push_back("a" + std::to_string(v)); });
  auto b = signal.listen([&](int v) { seen.push_back("b" + std::to_string(v)); });
  signal.publish(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a2", "b2"}));
}

TEST(SignalTest, ResetSubscriptionStopsDelivery) {
  Signal<int> signal;
  int calls = 0;
  auto sub = signal.listen([&](int) { ++calls; });
  signal.publish(1);
  sub.reset();
  signal.publish(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(signal.listenerCount(), 0u);
}

// A listener that detaches a later listener during a publication must keep that one from being
// called (a stale snapshot would call it after it was detached).
TEST(SignalTest, ListenerDetachedDuringPublicationIsNotCalled) {
  Signal<> signal;
  std::vector<std::string> seen;
  Subscription second;
  auto first = signal.listen([&] {
    seen.push_back("first");
    second.reset();
  });
  second = signal.listen([&] { seen.push_back("second"); });
  signal.publish();
  EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

TEST(SignalTest, ListenerAttachedDuringPublicationStartsWithTheNextOne) {
  Signal<int> signal;
  std::vector<int> late;
  std::optional<Subscription> added;
  auto first = signal.listen([&](int) {
    if (!added) added = signal.listen([&](int v) { late.push_back(v); });
  });
  signal.publish(1);
  signal.publish(2);
  EXPECT_EQ(late, std::vector<int>{2});
}

TEST(SignalTest, ListenerMayDetachItselfAndNestedPublicationsWork) {
  Signal<int> signal;
  std::vector<int> seen;
  Subscription self;
  self = signal.listen([&](int v) {
    seen.push_back(v);
    if (v == 1) signal.publish(2);
    if (v == 2) self.reset();
  });
  signal.publish(1);
  signal.publish(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(SignalTest, SubscriptionMayOutliveItsSignal) {
  Subscription sub;
  {
    Signal<int> signal;
    sub = signal.listen([](int) {});
  }
  sub.reset();  // must not touch the dead signal
  EXPECT_FALSE(sub.isActive());
}

TEST(SignalTest, OwnedListenerEndsWithItsOwner) {
  Signal<int> signal;
  int calls = 0;
  auto owner = std::make_unique<QObject>();
  signal.listen(owner.get(), [&](int) { ++calls; });
  signal.publish(1);
  owner.reset();
  signal.publish(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(signal.listenerCount(), 0u);
}

}  // namespace
}  // namespace tavrin
