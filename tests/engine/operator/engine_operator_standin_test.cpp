/*
 * Tests EngineOperator as a whole, with an engine library loaded from a path fixed at build time.
 * The fixture starts the operator and subscribes a listener that copies every synthesis record
 * into chunks. Tests run the operator's tasks to their end, then compare the returned codes with
 * the records that arrived. The listener has to be in place before a synthesis begins, since the
 * tests count on seeing its records from the first one on.
 */
#include "engine/operator/engine_operator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/record/record_func.h"
#include "platform/qt_clock.h"
#include "support/core_application.h"
#include "support/fixed_engine_settings.h"
#include "support/recording_log.h"
#include "support/standin_fixture.h"
#include "support/started_task.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::CoreApplication;
using test::StartedTask;

struct Chunk {
  int index;
  bool isUnitEnd;
  std::optional<double> total;
  // Held by value, because the listener is handed a reference and the checks run after the
  // synthesis is over.
  MorvekSynthesisData data;
  int sampleRate;
};

// Text to tuning data to intermediate language to speech, on the stand-in engine, through the
// real worker and operator.
class EngineOperatorStandinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreApplication::ensure();
    op = std::make_unique<EngineOperator>(log, settings, TAVRIN_STANDIN_ENGINE_PATH, clock);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on an operator
    // that did not start.
    ASSERT_TRUE(test::StandinFixture::start(*op, dir.path(), "voiceA", 22050));
    listener = op->getMorvekSynthesizedDataSubjectListener(
        [this](int index, bool end, std::optional<double> total, const MorvekSynthesisData& data, int rate) {
          chunks.push_back({index, end, total, data, rate});
        });
  }
  void TearDown() override {
    // Dropped first, so that no record is added to chunks while the operator shuts down.
    listener.reset();
    // op is still null if SetUp stopped before creating it.
    if (op) test::runToEnd(op->dispose());
  }

  TuningData analyse(const std::string& text) {
    const auto tuning = test::runToEnd(op->textToTuningData(character, text));
    // ASSERT cannot be used in a function that returns a value; an exception ends the calling test
    // just as well.
    if (!tuning) throw std::runtime_error("no analysis");
    return *tuning;
  }

  test::TempDir dir;
  std::shared_ptr<test::RecordingLog> log = std::make_shared<test::RecordingLog>();
  std::shared_ptr<test::FixedEngineSettings> settings = std::make_shared<test::FixedEngineSettings>();
  QtClock clock;
  // Declared after the log, settings and clock it is built from, so it is destroyed before them.
  std::unique_ptr<EngineOperator> op;
  Subscription listener;
  std::vector<Chunk> chunks;
  const EngineCharacter character =
      EngineCharacter{.voiceKey = "voiceA", .vaxovdicKey = "voiceA", .vaxoldicKey = "standard", .sampleRate = 22050};
};

TEST_F(EngineOperatorStandinTest, TextBecomesTuningDataThatSurvivesTheStoredForm) {
  const TuningData tuning = analyse("今日はいい天気です。明日は雨でしょう。");
  ASSERT_EQ(tuning.sentenceList().size(), 2u);
  const std::string stored = test::runToEnd(op->tuningDataToJsonImStr(tuning));
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(test::runToEnd(op->jsonImStrToTuningData(stored, {})), tuning);
}

TEST_F(EngineOperatorStandinTest, AListOfStoredFormsReadsBackTextByText) {
  const TuningData first = analyse("今日はいい天気です。");
  const TuningData second = analyse("明日は雨でしょう。");
  const std::string garbage = "not a stored form";
  // The explicit length keeps all three bytes. Built from the literal alone, the string would end
  // at the null byte and be just "a".
  const std::string withNul("a\0b", 3);
  const auto read =
      test::runToEnd(op->jsonImStrListToTuningData({test::runToEnd(op->tuningDataToJsonImStr(first)), garbage, withNul,
                                                    test::runToEnd(op->tuningDataToJsonImStr(second))},
                                                   {{}, {}, {}, {}}));
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0], std::optional<TuningData>(first));
  EXPECT_EQ(read[1], std::nullopt);
  EXPECT_EQ(read[2], std::nullopt) << "a text the engine cannot take fails alone";
  EXPECT_EQ(read[3], std::optional<TuningData>(second));
}

TEST_F(EngineOperatorStandinTest, SplitsATextIntoTrimmedSentences) {
  // The full-width space between the sentences belongs to neither of them and is dropped.
  EXPECT_EQ(test::runToEnd(op->getSplitTextList("こんにちは。　今日は雨です。")),
            (std::vector<std::string>{"こんにちは。", "今日は雨です。"}));
  EXPECT_EQ(test::runToEnd(op->getLangDicVersion("standard")), std::optional<std::string>("1.0.0"));
}

struct PlayCase {
  const char* name;
  SynthesisPlayMethod method;
};

class EngineOperatorPlayTest : public EngineOperatorStandinTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(EngineOperatorPlayTest, SynthesisStreamsChunksAndEndsWithTheTotalLength) {
  // The operator shares this settings object, so a change made after SetUp still reaches the
  // synthesis below.
  settings->value.playMethod = GetParam().method;
  const TuningData tuning = analyse("今日はいい天気です。");
  ASSERT_EQ(test::runToEnd(op->tuningDataToAudioRawData(0, character, tuning, 5)), TesmoErrorCode::ok);

  ASSERT_GE(chunks.size(), 2u);
  const Chunk& end = chunks.back();
  EXPECT_TRUE(end.isUnitEnd);
  ASSERT_TRUE(end.total.has_value());
  double sum = 0;
  std::size_t audioChunks = 0;
  // Leaves out the last record, checked above as the end of the unit. Adding 1 to i avoids size()
  // - 1, which would wrap around for an empty vector.
  for (std::size_t i = 0; i + 1 < chunks.size(); ++i) {
    EXPECT_FALSE(chunks[i].isUnitEnd);
    EXPECT_EQ(chunks[i].index, 5);
    EXPECT_EQ(chunks[i].sampleRate, 22050);
    EXPECT_EQ(chunks[i].data.talkerId, end.data.talkerId);
    // Samples take two bytes and 22.05 of them make a millisecond: 44100 bytes are 22050 samples,
    // or 1000 ms. The total is therefore in milliseconds too.
    sum += chunks[i].data.audioRawData.size() / 2 / 22.05;
    if (!chunks[i].data.audioRawData.empty()) ++audioChunks;
  }
  EXPECT_GT(sum, 300.0) << "a sentence lasts well over 0.3 s";
  EXPECT_NEAR(*end.total, sum, 1e-6);
  if (GetParam().method == SynthesisPlayMethod::waitCompletion) {
    EXPECT_EQ(chunks.size(), 2u) << "everything in one chunk";
    EXPECT_FALSE(chunks[0].data.lipSyncList.empty());
  } else {
    EXPECT_GE(audioChunks, 1u);
  }
  // A finished synthesis must leave no user data registered, or the count would grow with every
  // request.
  EXPECT_EQ(op->morvekOperator().userDataCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, EngineOperatorPlayTest,
                         ::testing::Values(PlayCase{"streaming", SynthesisPlayMethod::streaming},
                                           PlayCase{"waitCompletion", SynthesisPlayMethod::waitCompletion}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineOperatorStandinTest, AbortDuringAStreamedSynthesisCancelsItAndLaterCommandsWork) {
  const TuningData tuning = analyse("今日はいい天気です。明日は雨でしょう。明後日は晴れるでしょう。");
  bool aborted = false;
  std::unique_ptr<StartedTask<bool>> abort;
  auto stopper = op->getMorvekSynthesizedDataSubjectListener(
      [&](int, bool, std::optional<double>, const MorvekSynthesisData&, int) {
        // The abort is sent from inside the first record's callback, while the synthesis is still
        // under way. The flag keeps later records from sending another.
        if (!aborted) {
          aborted = true;
          abort = std::make_unique<StartedTask<bool>>(test::asValue(op->abort()));
        }
      });
  const TesmoErrorCode code = test::runToEnd(op->tuningDataToAudioRawData(0, character, tuning, 0));
  ASSERT_TRUE(CoreApplication::processUntil([&] { return abort && abort->done(); }));
  // Either outcome is accepted, because the synthesis may finish before the abort takes effect.
  // chunks cannot be empty here, since it took a record to start the abort.
  if (code == TesmoErrorCode::userCanceled) {
    EXPECT_FALSE(chunks.back().isUnitEnd) << "no end-of-unit record for a cancelled synthesis";
  }
  EXPECT_EQ(test::runToEnd(op->getSplitTextList("次です。")), std::vector<std::string>{"次です。"});
}

// An export collects one block's audio while other blocks are synthesised: a listener that
// takes every record would mix their samples.
TEST_F(EngineOperatorStandinTest, OverlappingRequestsEachCollectOnlyTheirOwnSamples) {
  const TuningData first = analyse("今日はいい天気です。");
  const TuningData second = analyse("明日は雨でしょう。");
  struct Collected {
    std::string id;
    std::vector<std::uint8_t> samples;
    bool ended = false;
  };
  Collected a{op->newSynthesisRequestId(), {}}, b{op->newSynthesisRequestId(), {}};
  ASSERT_NE(a.id, b.id);
  auto collect = [](Collected& into) {
    // The returned listener keeps a reference to its Collected, so a and b are declared before the
    // listeners and outlive them.
    return [&into](const MorvekSynthesisRecord& record) {
      if (record.requestId != into.id) return;
      const auto& audio = record.synthesisData.audioRawData;
      into.samples.insert(into.samples.end(), audio.begin(), audio.end());
      into.ended = into.ended || record.isUnitEnd;
    };
  };
  auto listenA = op->listenSynthesizedData(collect(a));
  auto listenB = op->listenSynthesizedData(collect(b));

  // Both requests are started before either is waited for; awaiting the first here would remove
  // the overlap.
  StartedTask<TesmoErrorCode> runA(op->tuningDataToAudioRawData(0, character, first, 1, a.id));
  StartedTask<TesmoErrorCode> runB(op->tuningDataToAudioRawData(0, character, second, 2, b.id));
  ASSERT_TRUE(CoreApplication::processUntil([&] { return runA.done() && runB.done(); }, std::chrono::seconds(60)));
  ASSERT_EQ(runA.result(), TesmoErrorCode::ok);
  ASSERT_EQ(runB.result(), TesmoErrorCode::ok);
  EXPECT_TRUE(a.ended);
  EXPECT_TRUE(b.ended);

  std::vector<std::uint8_t> all;
  for (const Chunk& chunk : chunks)
    all.insert(all.end(), chunk.data.audioRawData.begin(), chunk.data.audioRawData.end());
  std::vector<std::uint8_t> both = a.samples;
  both.insert(both.end(), b.samples.begin(), b.samples.end());
  // chunks holds the records of both requests in order of arrival. With audio of 1, 2 for a and 3
  // for b, an arrival of 1, 3, 2 would fail, so this also rules out interleaving.
  EXPECT_EQ(both, all) << "each sample belongs to exactly one request, the first request's first";
  EXPECT_FALSE(a.samples.empty());
  EXPECT_FALSE(b.samples.empty());
  // If both sentences gave the same audio, samples credited to the wrong request would go
  // unnoticed above.
  EXPECT_NE(a.samples, b.samples);
}

TEST_F(EngineOperatorStandinTest, AnotherEngineKindIsRefusedWithoutSending) {
  // character is const, so a copy with another engine kind is passed. The refusal depends on that
  // field, and the empty TuningData is never synthesised.
  EXPECT_EQ(test::runToEnd(op->tuningDataToAudioRawData(
                0, RecordFunc::with(character, &EngineCharacter::engine, TtsEngineEnum::Quenda), TuningData{}, 0)),
            TesmoErrorCode::unsupported);
  EXPECT_TRUE(chunks.empty());
}

}  // namespace
}  // namespace tavrin
