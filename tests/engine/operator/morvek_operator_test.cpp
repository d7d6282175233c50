#include "engine/operator/morvek_operator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "scripted_worker.h"
#include "support/core_application.h"
#include "support/manual_clock.h"
#include "support/recording_log.h"
#include "support/started_task.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using test::CoreApplication;
using test::StartedTask;
using Result = StartedTask<MorvekIsolateResult>;
using Priority = MorvekIsolateQueuePriority;

class MorvekOperatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreApplication::ensure();
    op = std::make_unique<MorvekOperator>(log, clock, worker.handler());
  }
  void TearDown() override {
    for (const char* cmd : {"A", "B", "C", "jsonImStrToJsonSynthesizedData"}) worker.release(cmd);
    op.reset();
  }

  void start() {
    StartedTask<ErrorCode> init(op->init("/no/library"));
    ASSERT_TRUE(CoreApplication::processUntil([&] { return init.done(); }));
    ASSERT_EQ(init.result(), ErrorCode::ok);
  }

  std::unique_ptr<Result> send(const std::string& cmd, Priority priority = Priority::normal) {
    MorvekCommand command = MorvekOtherCommand{cmd};
    if (cmd == "loadVoiceDic")
      command = MorvekKeyPathCommand{MorvekCommandKind::loadVoiceDic, "voice", "voice.vaxovdic"};
    return std::make_unique<Result>(op->sendToMorvekIsolate(std::move(command), priority));
  }

  // Lets the event loop run a little; used only to show that something does NOT happen.
  static void settle() {
    CoreApplication::processUntil([] { return false; }, 30ms);
  }

  static std::vector<std::string> commandsOnly(const std::vector<std::string>& received) {
    std::vector<std::string> out;
    for (const auto& name : received) {
      if (name != "init") out.push_back(name);
    }
    return out;
  }

  test::RecordingLog log;
  // Never advanced: a command waiting for its turn must be woken by the one before it.
  test::ManualClock clock;
  test::ScriptedWorker worker;
  std::unique_ptr<MorvekOperator> op;
};

TEST_F(MorvekOperatorTest, CommandsGoOneAtATimeInTheirOrder) {
  start();
  worker.hold("A");
  auto a = send("A");
  auto b = send("B");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return worker.hasReceived("A"); }));
  settle();
  EXPECT_FALSE(worker.hasReceived("B")) << "the second command waits for the first one's reply";
  EXPECT_TRUE(op->isInFlight());

  worker.release("A");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return a->done() && b->done(); }));
  EXPECT_EQ(a->result().errorCode(), ErrorCode::ok);
  EXPECT_EQ(b->result().errorCode(), ErrorCode::ok);
  EXPECT_EQ(commandsOnly(worker.received()), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(op->isInFlight());
  EXPECT_EQ(op->queuedCount(), 0u);
}

TEST_F(MorvekOperatorTest, ALowCommandWaitsUntilNoNormalCommandIsQueued) {
  start();
  worker.hold("A");
  auto a = send("A");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return worker.hasReceived("A"); }));
  auto low = send("loadVoiceDic", Priority::low);
  auto b = send("B");
  worker.release("A");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return low->done(); }));
  EXPECT_EQ(commandsOnly(worker.received()), (std::vector<std::string>{"A", "B", "loadVoiceDic"}));
}

TEST_F(MorvekOperatorTest, AnAbortWithNothingQueuedSendsOnlyTheInterrupts) {
  start();
  StartedTask<bool> abort(test::asValue(op->abort()));
  ASSERT_TRUE(CoreApplication::processUntil([&] { return abort.done(); }));
  auto next = send("B");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return next->done(); }));
  EXPECT_EQ(commandsOnly(worker.received()), (std::vector<std::string>{"!cancel", "!resume", "B"}));
  EXPECT_EQ(next->result().errorCode(), ErrorCode::ok);
  EXPECT_FALSE(op->isCancelling());
}

TEST_F(MorvekOperatorTest, AbortAnswersEverythingQueuedBeforeItAndLeavesLaterAndLowCommandsWorking) {
  start();
  worker.hold("A");
  auto a = send("A");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return worker.hasReceived("A"); }));
  auto b = send("B");
  auto low = send("loadVoiceDic", Priority::low);
  auto c = send("C");
  StartedTask<bool> abort(test::asValue(op->abort()));
  auto d = send("D");
  settle();
  EXPECT_FALSE(abort.done()) << "the barrier waits for the command in flight";

  worker.release("A");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return abort.done() && d->done() && low->done(); }));
  EXPECT_EQ(a->result().errorCode(), ErrorCode::ok) << "the worker's own reply ends the command in flight";
  EXPECT_EQ(b->result(), MorvekIsolateResult("B", IsolateProcessEnum::complete, "", ErrorCode::userCanceled, ""));
  EXPECT_EQ(c->result().errorCode(), ErrorCode::userCanceled);
  EXPECT_EQ(d->result().errorCode(), ErrorCode::ok);
  EXPECT_EQ(low->result().errorCode(), ErrorCode::ok);
  EXPECT_EQ(commandsOnly(worker.received()),
            (std::vector<std::string>{"A", "!cancel", "!resume", "D", "loadVoiceDic"}));
}

TEST_F(MorvekOperatorTest, AReplyOfAnUnknownCommandCompletesTheCommandInFlightBlank) {
  start();
  auto reply = send("unknownReply");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return reply->done(); }));
  EXPECT_EQ(reply->result(), MorvekIsolateResult("", IsolateProcessEnum::complete, "", ErrorCode::ok, ""));
}

TEST_F(MorvekOperatorTest, SynthesisChunksAndTheEndOfUnitReachTheSubjectAndTheBlockIsFreed) {
  start();
  std::vector<MorvekSynthesisRecord> records;
  auto listener = op->synthesizedDataSubject().listen([&](const MorvekSynthesisRecord& r) { records.push_back(r); });
  StartedTask<ErrorCode> synthesis(
      op->tuningDataToSynthesizedData(0, EngineCharacter{}, TuningData{}, 7, {}, std::string("request-7")));
  ASSERT_TRUE(CoreApplication::processUntil([&] { return synthesis.done(); }));
  EXPECT_EQ(synthesis.result(), ErrorCode::ok);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_FALSE(records[0].isUnitEnd);
  EXPECT_EQ(records[0].synthesisData.audioRawData, (std::vector<std::uint8_t>{1, 2}));
  EXPECT_TRUE(records[2].isUnitEnd);
  EXPECT_EQ(records[2].textBlockIndex, 7);
  for (const auto& record : records) EXPECT_EQ(record.requestId, "request-7");
  EXPECT_EQ(op->userDataCount(), 0u);
}

TEST_F(MorvekOperatorTest, AFailedSynthesisPublishesNoEndOfUnit) {
  start();
  worker.setSynthesisEnd(test::ScriptedWorker::SynthesisEnd::failed);
  std::vector<MorvekSynthesisRecord> records;
  auto listener = op->synthesizedDataSubject().listen([&](const MorvekSynthesisRecord& r) { records.push_back(r); });
  StartedTask<ErrorCode> synthesis(op->tuningDataToSynthesizedData(0, EngineCharacter{}, TuningData{}, 1, {}));
  ASSERT_TRUE(CoreApplication::processUntil([&] { return synthesis.done(); }));
  EXPECT_EQ(synthesis.result(), ErrorCode::internalError);
  EXPECT_EQ(records.size(), 2u);
  EXPECT_TRUE(log.has(LogSink::Level::info, "Synthesis failed."));
}

TEST_F(MorvekOperatorTest, AbortStopsARunningSynthesisThroughItsCancelByte) {
  start();
  worker.setSynthesisEnd(test::ScriptedWorker::SynthesisEnd::whenCancelled);
  std::vector<MorvekSynthesisRecord> records;
  auto listener = op->synthesizedDataSubject().listen([&](const MorvekSynthesisRecord& r) { records.push_back(r); });
  StartedTask<ErrorCode> synthesis(op->tuningDataToSynthesizedData(0, EngineCharacter{}, TuningData{}, 1, {}));
  auto queued = send("B");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return records.size() == 2; }));
  StartedTask<bool> abort(test::asValue(op->abort()));
  ASSERT_TRUE(CoreApplication::processUntil([&] { return abort.done() && synthesis.done() && queued->done(); }));
  EXPECT_EQ(synthesis.result(), ErrorCode::userCanceled);
  EXPECT_EQ(queued->result().errorCode(), ErrorCode::userCanceled);
  EXPECT_EQ(records.size(), 2u) << "no end-of-unit record for a cancelled synthesis";
  EXPECT_FALSE(worker.hasReceived("B"));
}

// The reply of a command in flight never came when the worker died, and every command queued
// behind it waited for ever, their synthesis blocks never freed.
TEST_F(MorvekOperatorTest, CommandsInFlightAndQueuedFailWhenTheWorkerDies) {
  start();
  worker.hold("die");
  auto dying = send("die");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return worker.hasReceived("die"); }));
  StartedTask<ErrorCode> synthesis(op->tuningDataToSynthesizedData(0, EngineCharacter{}, TuningData{}, 1, {}));
  auto queued = send("B");
  EXPECT_EQ(op->userDataCount(), 1u);
  worker.release("die");

  ASSERT_TRUE(CoreApplication::processUntil([&] { return dying->done() && synthesis.done() && queued->done(); }));
  EXPECT_EQ(dying->result().errorCode(), ErrorCode::internalError);
  EXPECT_EQ(dying->result().cmd(), "die");
  EXPECT_EQ(synthesis.result(), ErrorCode::internalError);
  EXPECT_EQ(queued->result().errorCode(), ErrorCode::internalError);
  EXPECT_EQ(op->userDataCount(), 0u);
  EXPECT_FALSE(worker.hasReceived("B"));
  EXPECT_TRUE(log.has(LogSink::Level::error, "The engine worker ended unexpectedly: worker broke"));
}

// A synthesis whose command could not be sent used to leak its native block.
TEST_F(MorvekOperatorTest, ASynthesisThatCannotBeSentFreesItsBlock) {
  StartedTask<ErrorCode> synthesis(op->tuningDataToSynthesizedData(0, EngineCharacter{}, TuningData{}, 1, {}));
  ASSERT_TRUE(CoreApplication::processUntil([&] { return synthesis.done(); }));
  EXPECT_THROW(synthesis.result(), std::logic_error);
  EXPECT_EQ(op->userDataCount(), 0u);
  EXPECT_FALSE(op->isInFlight());
  EXPECT_EQ(op->queuedCount(), 0u);
}

TEST_F(MorvekOperatorTest, DisposeEndsTheWorker) {
  start();
  StartedTask<ErrorCode> dispose(op->dispose());
  ASSERT_TRUE(CoreApplication::processUntil([&] { return dispose.done(); }));
  EXPECT_EQ(dispose.result(), ErrorCode::ok);
  EXPECT_EQ(commandsOnly(worker.received()), (std::vector<std::string>{"!cancel", "!resume", "dispose"}));
  auto after = send("B");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return after->done(); }));
  EXPECT_EQ(after->result().errorCode(), ErrorCode::internalError) << "nothing reaches an ended worker";
}

// The routing table once lacked convertSdicFromV1ToV2, so its reply was replaced by a blank ok.
TEST_F(MorvekOperatorTest, EveryTableCommandEndsWithItsOwnRecord) {
  start();
  for (const auto& row : MorvekCommandKindFunc::table()) {
    if (row.route != MorvekReplyRoute::ownRecord) continue;
    const std::string name(row.name);
    worker.answer(name, ErrorCode::noent, Json{{"from", name}});
    StartedTask<MorvekIsolateResult> reply(op->sendToMorvekIsolate(MorvekOtherCommand{name}));
    ASSERT_TRUE(CoreApplication::processUntil([&] { return reply.done(); })) << name;
    EXPECT_EQ(reply.result(),
              MorvekIsolateResult(name, IsolateProcessEnum::complete, "", ErrorCode::noent, "", Json{{"from", name}}))
        << name;
  }
}

TEST_F(MorvekOperatorTest, ASynthesisRequestIdThatIsStillRunningIsRefused) {
  start();
  op->createUserData("busy");
  StartedTask<ErrorCode> synthesis(
      op->tuningDataToSynthesizedData(0, EngineCharacter{}, TuningData{}, 1, {}, std::string("busy")));
  ASSERT_TRUE(CoreApplication::processUntil([&] { return synthesis.done(); }));
  EXPECT_THROW(synthesis.result(), std::invalid_argument);
  EXPECT_EQ(op->userDataCount(), 1u) << "the running request keeps its block";
  EXPECT_FALSE(worker.hasReceived("jsonImStrToJsonSynthesizedData"));
}

TEST_F(MorvekOperatorTest, SynthesisIdsAreFreshUuidsAndBlocksStartEmpty) {
  const std::string id = op->getNewUserDataId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4');
  UserData* block = op->createUserData(id);
  EXPECT_NE(op->getNewUserDataId(), id);
  EXPECT_EQ(block->unitTotalMsec, 0.0);
  EXPECT_EQ(block->audioBufferSize, 131072);
  EXPECT_EQ(block->markerBufferCount, 8192);
  EXPECT_EQ(block->isCancel, 0);
  EXPECT_EQ(UserDataFunc::talkerId(*block), id);
  op->removeUserData(id);
  EXPECT_EQ(op->userDataCount(), 0u);
}

}  // namespace
}  // namespace tavrin
