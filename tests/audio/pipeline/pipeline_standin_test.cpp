#include "audio/pipeline/pipeline_engine_to_audio_and_lip_sync.h"

#include <gtest/gtest.h>

#include "audio/audio_data_converter.h"
#include "core/record/record_func.h"
#include "platform/qt_clock.h"
#include "support/core_application.h"
#include "support/fixed_engine_settings.h"
#include "support/recording_log.h"
#include "support/recording_pipeline.h"
#include "support/standin_fixture.h"
#include "support/started_task.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::CoreApplication;
using test::PipelineCall;
using test::StartedTask;
using Kind = PipelineCall::Kind;

// What the engine sent for one synthesis, as the operator publishes it.
struct EngineSide {
  // Also scales the length checks: they allow one millisecond of difference per record.
  int records = 0;
  std::optional<double> totalMsec;
  std::optional<std::int64_t> bookmarkSample;  // at the voice's rate
};

// A block's text spoken by the stand-in engine through the engine worker and operator, resampled
// by the real resampler library, into the pipeline with recording player and lip sync.
class PipelineStandinTest : public ::testing::Test {
 protected:
  static constexpr int kVoiceRate = 22050;
  static constexpr const char* kText = "今日はいい天気です。";

  void SetUp() override {
    CoreApplication::ensure();
    op = std::make_unique<EngineOperator>(log, settings, TAVRIN_STANDIN_ENGINE_PATH, clock);
    ASSERT_TRUE(test::StandinFixture::start(*op, dir.path(), "voiceA", kVoiceRate));
    // The listener writes into this fixture, so it is held in a member and released in TearDown
    // before the operator is disposed.
    engineListener = op->getMorvekSynthesizedDataSubjectListener(
        [this](int, bool isUnitEnd, std::optional<double> total, const MorvekSynthesisData& chunk, int) {
          ++engine.records;
          // The total is taken from the record that ends the unit; earlier records leave it unset.
          if (isUnitEnd) engine.totalMsec = total;
          for (const auto& marker : chunk.markerList) {
            if (marker.type == MarkerType::bookmark && marker.bookmarkId == "PlaybackPos") {
              engine.bookmarkSample = marker.audioSamplePos;
            }
          }
        });
    // The tuning data is made once and reused by each play, so the lengths of two runs in one test
    // can be compared.
    const auto tuning = test::runToEnd(op->textToTuningData(character, kText));
    ASSERT_TRUE(tuning.has_value());
    tuningData = *tuning;
  }
  void TearDown() override {
    engineListener.reset();
    // TearDown runs even when SetUp stopped early, so the operator may not exist yet.
    if (op) test::runToEnd(op->dispose());
  }

  // Plays the block through a run of the pipeline until the run reports the end of synthesis.
  void play(PlaybackStart start, int playbackPosition, const EngineCharacter& speaker) {
    // Both sides are cleared so that a test can play twice without mixing the runs.
    calls->calls.clear();
    engine = {};
    bool stopped = false;
    // The 4 is the run's last block index and matches the index given to the synthesis below; with
    // a higher one the run would stay open and the wait would time out.
    pipeline.openStream([&](PlayingStateSetType state) { stopped = state == PlayingStateSetType::synthesisStop; },
                        start, 4, log);
    // The stream is opened first because the pipeline hears chunks through a subscription and
    // would miss those sent before it.
    ASSERT_EQ(test::runToEnd(op->tuningDataToAudioRawData(playbackPosition, speaker, tuningData, 4)),
              TesmoErrorCode::ok);
    // The end of the synthesis task is not taken as the end of the run; the event loop is pumped
    // until the pipeline reports synthesisStop.
    ASSERT_TRUE(CoreApplication::processUntil([&] { return stopped; }));
    ASSERT_TRUE(engine.totalMsec.has_value());
  }

  // Milliseconds of 48000 Hz audio played for the block (the run's closing silence left out).
  double playedBlockMsec() const {
    double msec = 0;
    for (const auto& call : calls->of(Kind::play)) {
      // One millisecond is 48 samples of 2 bytes, so 96 bytes; 48000 bytes count as 500 ms. The
      // closing silence carries index -1 and fails this test.
      if (call.index == 4) msec += call.pcm.size() / 96.0;
    }
    return msec;
  }

  test::TempDir dir;
  std::shared_ptr<test::RecordingLog> log = std::make_shared<test::RecordingLog>();
  std::shared_ptr<test::FixedEngineSettings> settings = std::make_shared<test::FixedEngineSettings>();
  QtClock clock;
  std::unique_ptr<EngineOperator> op;
  Subscription engineListener;
  EngineSide engine;
  TuningData tuningData;
  const EngineCharacter character = EngineCharacter{
      .voiceKey = "voiceA", .vaxovdicKey = "voiceA", .vaxoldicKey = "standard", .sampleRate = kVoiceRate};

  std::shared_ptr<test::PipelineCallLog> calls = std::make_shared<test::PipelineCallLog>();
  const AudioDataConverter converter{TAVRIN_RESAMPLER};
  // Built before SetUp creates the operator, so the callback reads op when a stream is opened, not
  // here. Being declared last, the pipeline is destroyed before the operator and converter it
  // uses.
  PipelineEngineToAudioAndLipSync pipeline{
      [this](EngineOperator::SynthesizedDataCallback callback) {
        return op->getMorvekSynthesizedDataSubjectListener(std::move(callback));
      },
      [this] {
        // Each call opens a new session, and the shared pointer lets copies of the callback work
        // on that same session.
        auto session = std::make_shared<AudioDataConverter::Session>(converter.openSession());
        return MorvekSynthesisDataExtension::Resample(
            [session](const std::vector<std::uint8_t>& pcm, int from, int to) {
              return session->resamplingRawData(pcm, from, to);
            });
      },
      std::make_shared<test::RecordingPlayer>(calls), std::make_shared<test::RecordingLipSync>(calls)};
};

struct PlayCase {
  const char* name;
  SynthesisPlayMethod method;
};

class PipelinePlayMethodTest : public PipelineStandinTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PipelinePlayMethodTest, ABlockBecomes48000HzAudioAsLongAsTheEngineReports) {
  // The operator shares this settings object, so a change made after SetUp still reaches it.
  settings->value.playMethod = GetParam().method;
  play(PlaybackStart::blockStart, 0, character);

  const auto played = calls->of(Kind::play);
  for (const auto& call : played) EXPECT_LE(call.pcm.size(), PipelineEngineToAudioAndLipSync::kSliceBytes);
  // A lower bound, since the comparison below would also pass if both sides were close to zero.
  EXPECT_GT(playedBlockMsec(), 300.0);
  EXPECT_NEAR(playedBlockMsec(), *engine.totalMsec, 1.0 * engine.records);
  // The reported total is handed on unchanged, so it is compared exactly.
  EXPECT_EQ(calls->of(Kind::endUnit).at(0).milliseconds, *engine.totalMsec);

  const auto marks = calls->of(Kind::addAll);
  ASSERT_FALSE(marks.empty());
  const auto playedSamples = static_cast<std::int64_t>(playedBlockMsec() * 48);
  for (const auto& call : marks) {
    for (const auto& mark : call.markers) {
      EXPECT_GE(mark.audioSamplePos, 0);
      EXPECT_LE(mark.audioSamplePos, playedSamples);
      EXPECT_NEAR(mark.audioSamplePos / 48.0, mark.startMsec, 1.0) << "position and time agree at 48000 Hz";
    }
  }
  // The run ends with the block's last slice, then 100 ms of silence as 9600 zero bytes. The state
  // change does not show up in the call log here, because the callback in play sets a flag
  // instead, so endLipSync is the final entry.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[played.size() - 2].isEnd, BlockChunk::last);
  EXPECT_EQ(played.back().pcm, std::vector<std::uint8_t>(9600, 0));
  EXPECT_EQ(calls->kinds().back(), Kind::endLipSync);
}

INSTANTIATE_TEST_SUITE_P(Modes, PipelinePlayMethodTest,
                         ::testing::Values(PlayCase{"streaming", SynthesisPlayMethod::streaming},
                                           PlayCase{"waitCompletion", SynthesisPlayMethod::waitCompletion}),
                         [](const auto& info) { return std::string(info.param.name); });

// An info voice starts at a picked phrase by a bookmark: the audio before it is dropped.
TEST_F(PipelineStandinTest, AnInfoVoicePlaysFromTheBookmark) {
  play(PlaybackStart::playbackPosBookmark, 2,
       RecordFunc::with(character, &EngineCharacter::playbackStart, PlaybackStartKind::bookmark));
  ASSERT_TRUE(engine.bookmarkSample.has_value());
  // The bookmark counts samples at the voice's rate, not at 48000 Hz: sample 11025 would be 500
  // ms.
  const double bookmarkMsec = *engine.bookmarkSample * 1000.0 / kVoiceRate;
  // Makes sure the dropped part is long enough for the next check to notice if nothing were
  // trimmed.
  EXPECT_GT(bookmarkMsec, 100.0);
  EXPECT_NEAR(playedBlockMsec(), *engine.totalMsec - bookmarkMsec, 1.0 * engine.records);
  for (const auto& call : calls->of(Kind::addAll)) {
    ASSERT_EQ(call.markers.size(), 1u);
    EXPECT_GE(call.markers[0].audioSamplePos, 0);
    // Times are shifted by subtracting the bookmark's time, so a small negative value is
    // tolerated, while a position may not fall below zero.
    EXPECT_GE(call.markers[0].startMsec, -1.0);
  }
}

// An infox voice starts at a picked phrase by a timeline offset: the engine speaks only from
// there, and the plain run plays all of it.
TEST_F(PipelineStandinTest, AnInfoxVoicePlaysWhatTheEngineSpeaksFromTheTimelineOffset) {
  play(PlaybackStart::blockStart, 0, character);
  // Copied out because the next play resets the engine side.
  const double wholeMsec = *engine.totalMsec;

  play(PlaybackStart::blockStart, 2,
       RecordFunc::with(character, &EngineCharacter::playbackStart, PlaybackStartKind::timelineOffset));
  EXPECT_FALSE(engine.bookmarkSample.has_value());
  // The engine itself must report a shorter unit, as the pipeline does no trimming in this
  // variant.
  EXPECT_LT(*engine.totalMsec, wholeMsec - 100.0);
  EXPECT_NEAR(playedBlockMsec(), *engine.totalMsec, 1.0 * engine.records);
}

}  // namespace
}  // namespace tavrin
