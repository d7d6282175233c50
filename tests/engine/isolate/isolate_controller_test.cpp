#include "engine/isolate/isolate_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/core_application.h"

namespace tavrin {
namespace {

using test::CoreApplication;
using Controller = IsolateController<int, std::string>;
using Context = Controller::Context;

// Answers every message with "<prefix><message>" until the worker is closed; a negative message
// ends the handler, -2 by throwing.
void echo(const std::string& prefix, Context& context) {
  while (auto message = context.take()) {
    if (*message == -1) return;
    if (*message == -2) throw std::runtime_error("broken");
    context.send(prefix + std::to_string(*message));
  }
}

class IsolateControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { CoreApplication::ensure(); }

  std::unique_ptr<Controller> spawnEcho() {
    return Controller::spawn<std::string>(&echo, std::string("re:"), "testIsolate");
  }
};

TEST_F(IsolateControllerTest, RepliesArriveInOrderWithThePayloadAndEveryListenerSeesEach) {
  auto controller = spawnEcho();
  std::vector<std::string> first;
  std::vector<std::string> second;
  auto a = controller->replies().listen([&](const std::string& reply) { first.push_back(reply); });
  auto b = controller->replies().listen([&](const std::string& reply) { second.push_back(reply); });
  for (int i = 0; i < 5; ++i) controller->add(i);

  ASSERT_TRUE(CoreApplication::processUntil([&] { return first.size() == 5; }));
  EXPECT_EQ(first, (std::vector<std::string>{"re:0", "re:1", "re:2", "re:3", "re:4"}));
  EXPECT_EQ(second, first);
  EXPECT_EQ(controller->debugName(), "testIsolate");
}

TEST_F(IsolateControllerTest, ALateListenerSeesOnlyLaterReplies) {
  auto controller = spawnEcho();
  std::vector<std::string> early;
  auto a = controller->replies().listen([&](const std::string& reply) { early.push_back(reply); });
  controller->add(1);
  ASSERT_TRUE(CoreApplication::processUntil([&] { return early.size() == 1; }));

  std::vector<std::string> late;
  auto b = controller->replies().listen([&](const std::string& reply) { late.push_back(reply); });
  controller->add(2);
  ASSERT_TRUE(CoreApplication::processUntil([&] { return early.size() == 2; }));
  EXPECT_EQ(late, std::vector<std::string>{"re:2"});
}

struct EndCase {
  const char* name;
  int message;
  WorkerExitReason reason;
  std::string error;
};

class IsolateEndTest : public IsolateControllerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(IsolateEndTest, AHandlerThatEndsClosesTheControllerAndLaterMessagesAreLost) {
  auto controller = spawnEcho();
  std::vector<WorkerExit> exits;
  std::vector<std::string> replies;
  auto f = controller->finished().listen([&](const WorkerExit& exit) { exits.push_back(exit); });
  auto r = controller->replies().listen([&](const std::string& reply) { replies.push_back(reply); });
  controller->add(7);
  controller->add(GetParam().message);

  ASSERT_TRUE(CoreApplication::processUntil([&] { return !exits.empty(); }));
  EXPECT_EQ(exits, (std::vector<WorkerExit>{{GetParam().reason, GetParam().error}}));
  EXPECT_EQ(replies, std::vector<std::string>{"re:7"}) << "a reply sent before the end is still delivered";
  EXPECT_TRUE(controller->isClosed());

  controller->add(8);
  controller->close();
  CoreApplication::processUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_EQ(replies.size(), 1u);
  EXPECT_EQ(exits.size(), 1u) << "closing after the end publishes nothing more";
}

INSTANTIATE_TEST_SUITE_P(Ends, IsolateEndTest,
                         ::testing::Values(EndCase{"returns", -1, WorkerExitReason::handlerEnded, ""},
                                           EndCase{"throws", -2, WorkerExitReason::handlerFailed, "broken"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IsolateControllerTest, CloseTwiceEndsOnceAndDropsLaterReplies) {
  auto controller = spawnEcho();
  std::vector<WorkerExit> exits;
  auto f = controller->finished().listen([&](const WorkerExit& exit) { exits.push_back(exit); });
  controller->close();
  controller->close();
  controller->add(1);
  EXPECT_TRUE(controller->isClosed());
  EXPECT_EQ(exits, (std::vector<WorkerExit>{{WorkerExitReason::closed, ""}}));
}

}  // namespace
}  // namespace tavrin
