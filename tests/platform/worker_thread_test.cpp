#include "platform/worker_thread.h"

#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "support/core_application.h"

namespace tavrin {
namespace {

using test::CoreApplication;

// Echoes each message back in upper case on the worker thread, reporting which thread ran it.
void upperCaseEcho(WorkerContext<std::string, std::string>& context) {
  while (auto message = context.take()) {
    std::string reply = *message;
    for (char& c : reply) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    context.send(reply);
    if (*message == "stop") return;
  }
}

class WorkerThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { CoreApplication::ensure(); }
  // Delivers every reply the worker has sent so far: a send posts its wake-up before it returns.
  static void deliverSentReplies() { QCoreApplication::processEvents(); }
};

TEST_F(WorkerThreadTest, RepliesArriveOnTheOwnerThreadInOrderThenTheExitNotice) {
  WorkerThread<std::string, std::string> worker("echoWorker", upperCaseEcho);
  std::vector<std::string> replies;
  std::vector<std::thread::id> replyThreads;
  std::vector<WorkerExit> exits;
  auto r = worker.replies().listen([&](const std::string& reply) {
    replies.push_back(reply);
    replyThreads.push_back(std::this_thread::get_id());
  });
  auto f = worker.finished().listen([&](const WorkerExit& exit) { exits.push_back(exit); });
  worker.add("a");
  worker.add("b");
  worker.add("stop");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return !exits.empty(); }));
  EXPECT_EQ(replies, (std::vector<std::string>{"A", "B", "STOP"}));
  for (auto id : replyThreads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_EQ(exits, (std::vector<WorkerExit>{WorkerExit{WorkerExitReason::handlerEnded, {}}}));
  EXPECT_TRUE(worker.isClosed());
}

TEST_F(WorkerThreadTest, HandlerRunsOnItsOwnThread) {
  std::thread::id handlerThread;
  WorkerThread<int, int> worker("threadCheck",
                                [&](WorkerContext<int, int>&) { handlerThread = std::this_thread::get_id(); });
  ASSERT_TRUE(CoreApplication::processUntil([&] { return worker.isClosed(); }));
  EXPECT_NE(handlerThread, std::thread::id());
  EXPECT_NE(handlerThread, std::this_thread::get_id());
}

TEST_F(WorkerThreadTest, HandlerFailureEndsTheWorkerWithItsMessage) {
  WorkerThread<int, int> worker("failing", [](WorkerContext<int, int>& context) {
    context.send(1);
    throw std::runtime_error("broken engine");
  });
  std::vector<int> replies;
  std::vector<WorkerExit> exits;
  auto r = worker.replies().listen([&](const int& v) { replies.push_back(v); });
  auto f = worker.finished().listen([&](const WorkerExit& exit) { exits.push_back(exit); });
  ASSERT_TRUE(CoreApplication::processUntil([&] { return !exits.empty(); }));
  EXPECT_EQ(replies, std::vector<int>{1});  // replies sent before the failure are delivered first
  EXPECT_EQ(exits.front(), (WorkerExit{WorkerExitReason::handlerFailed, "broken engine"}));
  worker.add(5);  // lost, does not fail
}

TEST_F(WorkerThreadTest, CloseStopsBeforeTheNextMessageAndDropsLaterReplies) {
  std::atomic<int> handled = 0;
  std::atomic<bool> release = false;
  std::atomic<bool> returned = false;
  WorkerThread<int, int> worker("slow", [&](WorkerContext<int, int>& context) {
    while (auto message = context.take()) {
      while (!release.load()) std::this_thread::yield();  // stands for a long native call
      ++handled;
      context.send(*message);
    }
    returned = true;
  });
  std::vector<int> replies;
  std::vector<WorkerExit> exits;
  auto r = worker.replies().listen([&](const int& v) { replies.push_back(v); });
  auto f = worker.finished().listen([&](const WorkerExit& exit) { exits.push_back(exit); });
  worker.add(1);
  worker.add(2);
  worker.close();
  worker.close();  // no further effect
  release = true;
  while (!returned.load()) std::this_thread::yield();
  deliverSentReplies();
  EXPECT_TRUE(replies.empty());
  EXPECT_LE(handled.load(), 1);
  EXPECT_EQ(exits, (std::vector<WorkerExit>{WorkerExit{WorkerExitReason::closed, {}}}));
}

// A burst of replies reaches the owner in one turn of its loop; a listener that closes or
// destroys the worker on the first of them must not see the rest, nor crash on a freed worker.
struct BurstCase {
  const char* name;
  bool destroy;
};

TEST_F(WorkerThreadTest, ListenerMayEndTheWorkerInTheMiddleOfABurst) {
  for (const BurstCase c : {BurstCase{"close", false}, BurstCase{"destroy", true}}) {
    std::atomic<bool> sent = false;
    auto worker = std::make_unique<WorkerThread<int, int>>("burst", [&](WorkerContext<int, int>& context) {
      for (int i = 1; i <= 100; ++i) context.send(i);
      sent = true;
      while (context.take()) {
      }
    });
    while (!sent.load()) std::this_thread::yield();  // all 100 wait before the owner looks
    std::vector<int> replies;
    auto r = worker->replies().listen([&](const int& v) {
      replies.push_back(v);
      if (c.destroy) {
        worker.reset();
      } else {
        worker->close();
      }
    });
    ASSERT_TRUE(CoreApplication::processUntil([&] { return !replies.empty(); })) << c.name;
    deliverSentReplies();
    EXPECT_EQ(replies, std::vector<int>{1}) << c.name;
    r.reset();
  }
}

TEST_F(WorkerThreadTest, ReplyWithoutListenerIsLostAndALateListenerSeesOnlyLaterReplies) {
  std::atomic<int> sent = 0;
  WorkerThread<int, int> worker("late", [&](WorkerContext<int, int>& context) {
    while (auto message = context.take()) {
      context.send(*message);
      ++sent;
    }
  });
  worker.add(1);
  while (sent.load() < 1) std::this_thread::yield();
  deliverSentReplies();
  std::vector<int> first;
  std::vector<int> second;
  auto a = worker.replies().listen([&](const int& v) { first.push_back(v); });
  auto b = worker.replies().listen([&](const int& v) { second.push_back(v); });
  worker.add(2);
  ASSERT_TRUE(CoreApplication::processUntil([&] { return !first.empty(); }));
  EXPECT_EQ(first, std::vector<int>{2});
  EXPECT_EQ(second, std::vector<int>{2});
}

TEST_F(WorkerThreadTest, TakeForTimesOutWhenNothingArrives) {
  std::atomic<bool> timedOut = false;
  {
    WorkerThread<int, int> worker("timeout", [&](WorkerContext<int, int>& context) {
      timedOut = !context.takeFor(std::chrono::milliseconds(1)).has_value();
    });
    CoreApplication::processUntil([&] { return worker.isClosed(); });
  }
  EXPECT_TRUE(timedOut.load());
}

}  // namespace
}  // namespace tavrin
