#include <gtest/gtest.h>

#include <vector>

#include "engine/internal/morvek/callback_sink.h"
#include "engine/internal/morvek/im_kana.h"
#include "engine/internal/morvek/im_phoneme.h"
#include "engine/internal/morvek/talker.h"
#include "engine/user_data_block.h"
#include "fake_engine_fixture.h"

namespace tavrin {
namespace {

using fake_engine::Step;

constexpr std::int32_t kBegin = 0, kBufreq = 3, kBufdone = 4, kMarker = 5, kEnd = 7;

enum class CallbackUse { set, none };

struct Delivery {
  OutEventId event;
  std::optional<OutEventData> data;
};

// One talker, one request block, and a talk call run against a scripted event sequence.
class CallbackSinkTest : public test::FakeEngineTest {
 protected:
  ErrorCode speak(OutEventHandlerMode mode, std::vector<Step> steps, fake_engine::StepHook hook = {},
                  fake_engine::AfterStop afterStop = fake_engine::AfterStop::halt,
                  CallbackUse callbackUse = CallbackUse::set) {
    fake_engine::setTalkScript(std::move(steps), std::move(hook), afterStop);
    OutEventCallback callback;
    if (callbackUse == CallbackUse::set) {
      callback = [this](OutEventId event, UserData& userData, const OutEventData* data) {
        EXPECT_EQ(&userData, block.get());
        deliveries.push_back({event, data ? std::optional<OutEventData>(*data) : std::nullopt});
      };
    }
    CallbackSink sink = CallbackSink::createSink(binding, handler, block.get(), mode, callback);
    EXPECT_EQ(talker.setSink(sink), ErrorCode::ok);
    ImKana imKana(binding);
    ImPhoneme imPhoneme(binding);
    const ErrorCode code = talker.talkByImKanaOffset(imPhoneme, imKana, 0, 0);
    outstandingAfterTalk = sink.hasOutstandingBuffers();
    return code;
  }

  static std::vector<std::uint8_t> pattern(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
    return bytes;
  }

  Talker talker{binding};
  OutEventHandler handler;
  UserDataBlock block{"req-1"};
  std::vector<Delivery> deliveries;
  bool outstandingAfterTalk = false;
};

TEST_F(CallbackSinkTest, StreamDeliversEveryFilledBufferWithItsMarkersAndNothingAtEnd) {
  const ErrorCode code = speak(OutEventHandlerMode::stream,
                               {{.event = kBegin},
                                {.event = kBufreq},
                                {.event = kMarker, .markerType = 1, .phoneme = "k", .audioSamplePos = 5},
                                {.event = kMarker, .markerType = 0, .bookmarkId = "PlaybackPos", .phoneme = nullptr},
                                {.event = kBufdone, .writeBytes = 6},
                                {.event = kBufreq},
                                {.event = kMarker, .markerType = 3},
                                {.event = kBufdone, .writeBytes = 4},
                                {.event = kEnd}});
  EXPECT_EQ(code, ErrorCode::ok);
  EXPECT_EQ(fake_engine::talkAnswers(), (std::vector<std::int32_t>(9, 0)));
  ASSERT_EQ(deliveries.size(), 3u);

  const OutEventData& first = *deliveries[0].data;
  EXPECT_EQ(deliveries[0].event, OutEventId::bufdone);
  EXPECT_EQ(first.talkerId, "req-1");
  EXPECT_EQ(first.audioRawData, pattern(6));
  ASSERT_EQ(first.markerList.size(), 2u);
  EXPECT_EQ(first.markerList[0], (MarkerEventInfo{MarkerType::lipsync, 5, 10, 3, "", 0, "k", 1, 1, 2, 90}));
  // A null phoneme pointer reads as "".
  EXPECT_EQ(first.markerList[1].bookmarkId, "PlaybackPos");
  EXPECT_EQ(first.markerList[1].phoneme, "");

  // Markers are emptied at each request: the second chunk carries only its own.
  ASSERT_EQ(deliveries[1].data->markerList.size(), 1u);
  EXPECT_EQ(deliveries[1].data->markerList[0].type, MarkerType::phrase);
  EXPECT_EQ(deliveries[1].data->audioRawData, pattern(4));

  EXPECT_EQ(deliveries[2].event, OutEventId::end);
  EXPECT_FALSE(deliveries[2].data.has_value());
  EXPECT_FALSE(outstandingAfterTalk);
}

TEST_F(CallbackSinkTest, SyncDeliversAllAudioAndMarkersOnceAtEnd) {
  const ErrorCode code = speak(OutEventHandlerMode::sync, {{.event = kBegin},
                                                           {.event = kBufreq},
                                                           {.event = kMarker, .bookmarkId = nullptr},
                                                           {.event = kBufdone, .writeBytes = 3},
                                                           {.event = kBufreq},
                                                           {.event = kMarker, .markerType = 2},
                                                           {.event = kBufdone, .writeBytes = 2},
                                                           {.event = kEnd}});
  EXPECT_EQ(code, ErrorCode::ok);
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_EQ(deliveries[0].event, OutEventId::end);
  const OutEventData& all = *deliveries[0].data;
  EXPECT_EQ(all.audioRawData, (std::vector<std::uint8_t>{1, 2, 3, 1, 2}));
  ASSERT_EQ(all.markerList.size(), 2u);
  EXPECT_EQ(all.markerList[0].bookmarkId, "");
  EXPECT_EQ(all.markerList[1].type, MarkerType::accent);
}

TEST_F(CallbackSinkTest, WithoutACallbackBuffersAreStillLentAndReturned) {
  const ErrorCode code =
      speak(OutEventHandlerMode::stream, {{.event = kBufreq}, {.event = kBufdone, .writeBytes = 8}, {.event = kEnd}},
            {}, fake_engine::AfterStop::halt, CallbackUse::none);
  EXPECT_EQ(code, ErrorCode::ok);
  EXPECT_EQ(fake_engine::talkAnswers(), (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_FALSE(outstandingAfterTalk);
}

TEST_F(CallbackSinkTest, BufferRequestLendsTheSizesOfTheUserDataBlock) {
  block.get()->audioBufferSize = 64;
  block.get()->markerBufferCount = 2;
  // 65 bytes reported from a 64-byte loan are refused; a third marker of a two-entry loan too.
  EXPECT_EQ(speak(OutEventHandlerMode::stream, {{.event = kBufreq}, {.event = kBufdone, .writeBytes = 65}}),
            ErrorCode::userCallback);
  EXPECT_EQ(speak(OutEventHandlerMode::stream, {{.event = kBufreq}, {.event = kMarker, .markerCount = 3}}),
            ErrorCode::userCallback);
  EXPECT_EQ(speak(OutEventHandlerMode::stream,
                  {{.event = kBufreq}, {.event = kMarker, .markerCount = 2}, {.event = kBufdone, .writeBytes = 64}}),
            ErrorCode::ok);
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_EQ(deliveries[0].data->audioRawData, pattern(64));
  EXPECT_EQ(deliveries[0].data->markerList.size(), 1u);
}

TEST_F(CallbackSinkTest, CancelAlreadySetAnswersStopAtOnceAndLendsNothing) {
  UserDataFunc::setCancel(*block.get());
  const ErrorCode code =
      speak(OutEventHandlerMode::stream, {{.event = kBufreq}, {.event = kEnd}}, {}, fake_engine::AfterStop::goOn);
  EXPECT_EQ(code, ErrorCode::ok);  // the careless fake went on; the handler answered 1 to both
  EXPECT_EQ(fake_engine::talkAnswers(), (std::vector<std::int32_t>{1, 1}));
  EXPECT_FALSE(outstandingAfterTalk);
  EXPECT_TRUE(deliveries.empty());
}

// Fault guarded: with the cancel flag set every event is answered 1 without handling, so the
// buffers lent at bufreq were never freed. The sink keeps the loan and frees it after the call.
TEST_F(CallbackSinkTest, CancelDuringSpeechLeavesTheLoanToTheSinkWhichFreesIt) {
  const ErrorCode code =
      speak(OutEventHandlerMode::stream, {{.event = kBufreq}, {.event = kMarker}, {.event = kBufdone, .writeBytes = 4}},
            [this](std::size_t step) {
              if (step == 1) UserDataFunc::setCancel(*block.get());
            });
  EXPECT_EQ(code, ErrorCode::userCanceled);
  EXPECT_EQ(fake_engine::talkAnswers(), (std::vector<std::int32_t>{0, 1}));
  EXPECT_TRUE(outstandingAfterTalk);  // freed when the sink went; LeakSanitizer checks the rest
  EXPECT_TRUE(deliveries.empty());
}

TEST_F(CallbackSinkTest, ReleaseBuffersEndsALoanLeftOut) {
  OutEventHandler localHandler;
  CallbackSink sink = CallbackSink::createSink(binding, localHandler, block.get(), OutEventHandlerMode::sync);
  fake_engine::setTalkScript({{.event = kBufreq}});
  ASSERT_EQ(talker.setSink(sink), ErrorCode::ok);
  ImKana imKana(binding);
  ImPhoneme imPhoneme(binding);
  EXPECT_EQ(talker.talkByImKanaOffset(imPhoneme, imKana, 0, 0), ErrorCode::ok);
  EXPECT_TRUE(sink.hasOutstandingBuffers());
  sink.releaseBuffers();
  EXPECT_FALSE(sink.hasOutstandingBuffers());
}

// Counts and sizes that the engine writes are checked against the loan before anything is read.
struct BadEvent {
  const char* name;
  std::vector<Step> steps;
};

class BadEngineEvent : public CallbackSinkTest, public ::testing::WithParamInterface<BadEvent> {};

TEST_P(BadEngineEvent, IsAnsweredWithError) {
  block.get()->markerBufferCount = 4;
  const ErrorCode code = speak(OutEventHandlerMode::stream, GetParam().steps);
  EXPECT_EQ(code, ErrorCode::userCallback);
  EXPECT_EQ(fake_engine::talkAnswers().back(), 2);
  for (const Delivery& d : deliveries) EXPECT_NE(d.event, OutEventId::bufdone);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadEngineEvent,
    ::testing::Values(
        BadEvent{"EventNumberEight", {{.event = 8}}}, BadEvent{"EventNumberMinusOne", {{.event = -1}}},
        BadEvent{"OversizeFilledBuffer",
                 {{.event = kBufreq}, {.event = kBufdone, .writeBytes = 16, .reportSize = 131073}}},
        BadEvent{"NegativeFilledSize", {{.event = kBufreq}, {.event = kBufdone, .writeBytes = 16, .reportSize = -1}}},
        BadEvent{"ForeignBuffer", {{.event = kBufreq}, {.event = kBufdone, .writeBytes = 4, .foreignBuffer = true}}},
        BadEvent{"BufdoneWithoutInfo", {{.event = kBufreq}, {.event = kBufdone, .nullInfo = true}}},
        BadEvent{"BufdoneWithoutLoan", {{.event = kBufdone, .writeBytes = 4}}},
        BadEvent{"MarkerCountZero", {{.event = kBufreq}, {.event = kMarker, .markerCount = 0}}},
        BadEvent{"MarkerCountBeyondCapacity", {{.event = kBufreq}, {.event = kMarker, .markerCount = 5}}},
        BadEvent{"MarkerCountNegative", {{.event = kBufreq}, {.event = kMarker, .markerCount = -3}}},
        BadEvent{"MarkerTypeFour", {{.event = kBufreq}, {.event = kMarker, .markerType = 4}}},
        BadEvent{"MarkerWithoutLoan", {{.event = kMarker}}},
        BadEvent{"BufreqWithoutInfo", {{.event = kBufreq, .nullInfo = true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallbackSinkTest, ARefusedBufdoneStillEndsTheLoan) {
  EXPECT_EQ(speak(OutEventHandlerMode::sync,
                  {{.event = kBufreq}, {.event = kBufdone, .writeBytes = 4, .reportSize = 1 << 30}}),
            ErrorCode::userCallback);
  EXPECT_FALSE(outstandingAfterTalk);
}

TEST_F(CallbackSinkTest, NegativeSizesInTheUserDataBlockRefuseTheBufferRequest) {
  block.get()->audioBufferSize = -1;
  EXPECT_EQ(speak(OutEventHandlerMode::stream, {{.event = kBufreq}}), ErrorCode::userCallback);
  EXPECT_EQ(fake_engine::talkAnswers(), (std::vector<std::int32_t>{2}));
}

TEST_F(CallbackSinkTest, ACallbackThatThrowsAnswersError) {
  fake_engine::setTalkScript({{.event = kBufreq}, {.event = kBufdone, .writeBytes = 2}});
  CallbackSink sink = CallbackSink::createSink(
      binding, handler, block.get(), OutEventHandlerMode::stream,
      [](OutEventId, UserData&, const OutEventData*) { throw std::runtime_error("consumer failed"); });
  ASSERT_EQ(talker.setSink(sink), ErrorCode::ok);
  ImKana imKana(binding);
  ImPhoneme imPhoneme(binding);
  EXPECT_EQ(talker.talkByImKanaOffset(imPhoneme, imKana, 0, 0), ErrorCode::userCallback);
  EXPECT_EQ(fake_engine::talkAnswers(), (std::vector<std::int32_t>{0, 2}));
  EXPECT_FALSE(sink.hasOutstandingBuffers());
}

TEST_F(CallbackSinkTest, ALaterSinkReplacesTheCallbackForEverySinkOfTheWorker) {
  int firstCalls = 0;
  int secondCalls = 0;
  CallbackSink first = CallbackSink::createSink(binding, handler, block.get(), OutEventHandlerMode::stream,
                                                [&](OutEventId, UserData&, const OutEventData*) { ++firstCalls; });
  CallbackSink second = CallbackSink::createSink(binding, handler, block.get(), OutEventHandlerMode::stream,
                                                 [&](OutEventId, UserData&, const OutEventData*) { ++secondCalls; });
  fake_engine::setTalkScript({{.event = kEnd}});
  ASSERT_EQ(talker.setSink(first), ErrorCode::ok);
  ImKana imKana(binding);
  ImPhoneme imPhoneme(binding);
  EXPECT_EQ(talker.talkByImKanaOffset(imPhoneme, imKana, 0, 0), ErrorCode::ok);
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
}

}  // namespace
}  // namespace tavrin
