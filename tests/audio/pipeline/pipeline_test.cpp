/*
 * Publishes hand-made chunks through a Signal that takes the engine's place and checks what the
 * pipeline does with them. Player, lip sync and state callback write to one shared call log, so
 * the order between them can be checked too. A test opens a run, sends audio that continues from
 * the previous chunk, and ends each unit with an empty chunk that may carry a total. The pipeline
 * reacts within the publish call, so results are read right after it.
 */
#include "audio/pipeline/pipeline_engine_to_audio_and_lip_sync.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/signal.h"
#include "support/recording_log.h"
#include "support/recording_pipeline.h"

namespace tavrin {
namespace {

using test::PipelineCall;
using Kind = PipelineCall::Kind;
using Bytes = std::vector<std::uint8_t>;

// Audio whose every byte tells where it lies in the run, so a played slice shows what it was cut from.
Bytes runAudio(std::size_t from, std::size_t count) {
  Bytes bytes(count);
  // The pattern repeats after 251 bytes, and 48000 is not a multiple of that, so a slice that is
  // repeated, skipped or swapped changes the comparison. Bytes 0, 1 and 2 are 3, 10 and 17.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(((from + i) * 7 + 3) % 251);
  return bytes;
}

// The default id is the one the bookmark variant looks for; another id leaves the start unknown.
MarkerEventInfo bookmarkAt(std::int64_t sample, std::string id = "PlaybackPos") {
  return MarkerEventInfo{.type = MarkerType::bookmark, .audioSamplePos = sample, .bookmarkId = std::move(id)};
}

// The time follows from the position at 48 samples per millisecond: sample 36000 lies at 750 ms.
LipSyncMarker lipAt(std::int64_t sample) { return LipSyncMarker{"a", sample, sample / 48.0}; }

// A played slice without its contents, so that the cutting can be compared as a short list.
struct PlaySize {
  std::size_t bytes;
  int index;
  BlockChunk isEnd;
  bool operator==(const PlaySize&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PlaySize& play) {
  return out << "{" << play.bytes << ", " << play.index << ", " << (play.isEnd == BlockChunk::last ? "last" : "notLast")
             << "}";
}

class PipelineTest : public ::testing::Test {
 protected:
  void open(PlaybackStart start, int lastIndex) {
    pipeline.openStream(
        [this](PlayingStateSetType state) {
          // State changes join the same log as the player and lip-sync calls, which shows that
          // they come last.
          PipelineCall call{Kind::stateChange};
          call.state = state;
          calls->calls.push_back(call);
        },
        start, lastIndex, log);
  }
  // One chunk of the run's audio, continuing where the previous one ended.
  void sendAudio(int index, std::size_t bytes, std::vector<MarkerEventInfo> markers = {},
                 std::vector<LipSyncMarker> lipSync = {}) {
    MorvekSynthesisData chunk{"talker", runAudio(sent, bytes), std::move(markers), std::move(lipSync)};
    // Tests that run several cases set this back to 0, or the next run's audio would not begin at
    // runAudio(0, ...).
    sent += bytes;
    chunks.publish(index, false, std::nullopt, chunk, 48000);
  }
  void sendEnd(int index, std::optional<double> total) {
    // The unit's end carries no audio, so the slice marked last is an empty one.
    chunks.publish(index, true, total, MorvekSynthesisData{"talker", {}, {}, {}}, 48000);
  }
  std::vector<PlaySize> plays() const {
    std::vector<PlaySize> sizes;
    for (const auto& call : calls->of(Kind::play)) sizes.push_back({call.pcm.size(), call.index, call.isEnd});
    return sizes;
  }

  // Declared before the pipeline so that it outlives the pipeline's subscription.
  Signal<int, bool, std::optional<double>, MorvekSynthesisData, int> chunks;
  std::shared_ptr<test::PipelineCallLog> calls = std::make_shared<test::PipelineCallLog>();
  std::shared_ptr<test::RecordingPlayer> player = std::make_shared<test::RecordingPlayer>(calls);
  std::shared_ptr<test::RecordingLipSync> lipSync = std::make_shared<test::RecordingLipSync>(calls);
  std::shared_ptr<test::RecordingLog> log = std::make_shared<test::RecordingLog>();
  MorvekSynthesisDataExtension::Resample resample = [](const Bytes& pcm, int, int) { return pcm; };
  PipelineEngineToAudioAndLipSync pipeline{
      [this](EngineOperator::SynthesizedDataCallback callback) { return chunks.listen(std::move(callback)); },
      [this] {
        // The wrapper looks up the member at each call, so a test can swap the resampler while a
        // run is open.
        return MorvekSynthesisDataExtension::Resample(
            [this](const Bytes& pcm, int from, int to) { return resample(pcm, from, to); });
      },
      player, lipSync};
  std::size_t sent = 0;
};

// Streaming delivers a unit in several chunks; waiting for completion delivers one chunk with all
// of it. Either way each chunk is cut as it arrives.
TEST_F(PipelineTest, CutsEachChunkIntoWholeSlicesAndARestInBothPlayMethods) {
  struct Case {
    const char* name;
    std::vector<std::size_t> chunkBytes;
    std::vector<PlaySize> expected;
  };
  constexpr auto n = BlockChunk::notLast;
  constexpr auto last = BlockChunk::last;
  // Two full slices of 48000 leave 4000 of the 100000 bytes. With 96000 the rest is empty but is
  // still played. When streaming, 70000 gives 48000 and 22000: the 30000 before it is not joined
  // to it, so no audio waits for the next chunk. The unit's end then adds an empty slice marked
  // last.
  const std::vector<Case> cases = {
      {"waitCompletion, 100000 bytes", {100000}, {{48000, 3, n}, {48000, 3, n}, {4000, 3, n}, {0, 3, last}}},
      {"waitCompletion, exactly two slices", {96000}, {{48000, 3, n}, {48000, 3, n}, {0, 3, n}, {0, 3, last}}},
      {"streaming",
       {30000, 70000, 48000},
       {{30000, 3, n}, {48000, 3, n}, {22000, 3, n}, {48000, 3, n}, {0, 3, n}, {0, 3, last}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls->calls.clear();
    sent = 0;
    // Opening replaces the run left over from the previous case, which stays open because 9 is
    // beyond block 3.
    open(PlaybackStart::blockStart, 9);
    for (const auto bytes : c.chunkBytes) sendAudio(3, bytes);
    sendEnd(3, 1000.0);
    EXPECT_EQ(plays(), c.expected);
    EXPECT_EQ(calls->playedBytes(), runAudio(0, sent));
    EXPECT_TRUE(pipeline.isStreamOpen()) << "block 3 is not the run's last";
  }
}

TEST_F(PipelineTest, MarksUnitsAndEndsTheRunAfterTheLastBlocksEnd) {
  open(PlaybackStart::blockStart, 1);
  sendAudio(0, 1000, {}, {lipAt(10), lipAt(20)});
  sendEnd(0, 1234.5);
  sendAudio(1, 1000);
  sendEnd(1, std::nullopt);

  // Marks are handed over before the audio they belong to, and a chunk without marks makes no
  // addAll call. Each unit has two plays, its audio and the empty end. The last block's end also
  // brings the closing silence, endLipSync and the state change, in that order.
  EXPECT_EQ(calls->kinds(), (std::vector<Kind>{Kind::startUnit, Kind::addAll, Kind::play, Kind::play, Kind::endUnit,
                                               Kind::startUnit, Kind::play, Kind::play, Kind::endUnit, Kind::play,
                                               Kind::endLipSync, Kind::stateChange}));
  EXPECT_EQ(calls->of(Kind::addAll)[0].markers, (std::vector<LipSyncMarker>{lipAt(10), lipAt(20)}));
  const auto unitEnds = calls->of(Kind::endUnit);
  EXPECT_EQ(unitEnds[0].milliseconds, 1234.5);
  EXPECT_EQ(unitEnds[1].milliseconds, 0.0) << "no total reported";
  const auto played = calls->of(Kind::play);
  EXPECT_EQ(played[3].isEnd, BlockChunk::last);
  // The silence is 100 ms long at 96 bytes per millisecond. It belongs to no block, hence index
  // -1, and is not marked last.
  EXPECT_EQ(played[4].pcm, Bytes(9600, 0));
  EXPECT_EQ(played[4].index, -1);
  EXPECT_EQ(played[4].isEnd, BlockChunk::notLast);
  EXPECT_EQ(calls->calls.back().state, PlayingStateSetType::synthesisStop);

  EXPECT_FALSE(pipeline.isStreamOpen());
  const auto before = calls->calls.size();
  sendAudio(1, 1000);
  EXPECT_EQ(calls->calls.size(), before) << "the run ended itself";
}

TEST_F(PipelineTest, ClosingStopsTheRunAndDoesNothingWithoutOne) {
  pipeline.closeStream();
  EXPECT_FALSE(pipeline.isStreamOpen());

  open(PlaybackStart::blockStart, 0);
  EXPECT_TRUE(pipeline.isStreamOpen());
  sendAudio(0, 100);
  pipeline.closeStream();
  EXPECT_FALSE(pipeline.isStreamOpen());
  sendAudio(0, 100);
  sendEnd(0, 5.0);
  // Closing early sends no unit end, silence or state change; chunks published afterwards find no
  // listener.
  EXPECT_EQ(calls->kinds(), (std::vector<Kind>{Kind::startUnit, Kind::play}));
}

TEST_F(PipelineTest, OpeningAgainReplacesTheRunWithAFreshOne) {
  open(PlaybackStart::blockStart, 0);
  sendAudio(0, 100);
  open(PlaybackStart::blockStart, 0);
  sendAudio(0, 100);
  // If the first listener were still attached, the second chunk would be played twice. The
  // replaced run gets no endUnit.
  EXPECT_EQ(calls->kinds(), (std::vector<Kind>{Kind::startUnit, Kind::play, Kind::startUnit, Kind::play}))
      << "one listener, and the new run starts a unit";
}

// A chunk of 96000 bytes with the start bookmark at sample 36000 (byte 72000) and a lip-sync
// mark at sample 36500. Only the bookmark variant trims; an infox voice starts by a timeline
// offset and its run is the plain one, which plays whatever arrives.
TEST_F(PipelineTest, TrimsToTheStartBookmarkOnlyInTheBookmarkVariant) {
  struct Case {
    const char* name;
    PlaybackStart start;
    std::vector<MarkerEventInfo> markers;
    Bytes expectedAudio;
    std::vector<LipSyncMarker> expectedMarks;
  };
  const LipSyncMarker mark = lipAt(36500);
  // The bookmark's byte 72000 leaves 24000 of the 96000 bytes. The mark moves from sample 36500 to
  // 500 and loses the bookmark's 750 ms, ending near 10.4 ms. Without a matching bookmark, this
  // variant plays none of the block.
  const std::vector<Case> cases = {
      {"bookmark variant",
       PlaybackStart::playbackPosBookmark,
       {bookmarkAt(36000)},
       runAudio(72000, 24000),
       {LipSyncMarker{"a", 500, mark.startMsec - 750.0}}},
      {"plain run (infox voice)", PlaybackStart::blockStart, {bookmarkAt(36000)}, runAudio(0, 96000), {mark}},
      {"plain run, no bookmark", PlaybackStart::blockStart, {}, runAudio(0, 96000), {mark}},
      {"bookmark variant, another bookmark only",
       PlaybackStart::playbackPosBookmark,
       {bookmarkAt(100, "Other")},
       {},
       {}},
      {"bookmark variant, no bookmark", PlaybackStart::playbackPosBookmark, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls->calls.clear();
    sent = 0;
    open(c.start, 0);
    sendAudio(0, 96000, c.markers, {mark});
    sendEnd(0, 2000.0);

    auto played = calls->of(Kind::play);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().pcm, Bytes(9600, 0)) << "the run still ends";
    // The silence is taken off before joining the slices; empty slices add nothing to the sum.
    played.pop_back();
    Bytes audio;
    for (const auto& call : played) audio.insert(audio.end(), call.pcm.begin(), call.pcm.end());
    EXPECT_EQ(audio, c.expectedAudio);
    std::vector<LipSyncMarker> marks;
    for (const auto& call : calls->of(Kind::addAll))
      marks.insert(marks.end(), call.markers.begin(), call.markers.end());
    // The sizes must agree first, since the loop indexes both lists.
    ASSERT_EQ(marks.size(), c.expectedMarks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
      EXPECT_EQ(marks[i].audioSamplePos, c.expectedMarks[i].audioSamplePos);
      EXPECT_NEAR(marks[i].startMsec, c.expectedMarks[i].startMsec, 1e-9);
    }
    EXPECT_EQ(calls->calls.back().state, PlayingStateSetType::synthesisStop);
  }
}

TEST_F(PipelineTest, DropsTheFirstSliceAndPlaysTheSecondFromTheBookmark) {
  open(PlaybackStart::playbackPosBookmark, 0);
  sendAudio(0, 96000, {bookmarkAt(36000)});
  sendEnd(0, 2000.0);
  constexpr auto n = BlockChunk::notLast;
  // Bytes 0 to 48000 lie before the bookmark and cause no play, not even an empty one. The second
  // slice keeps 72000 to 96000. The empty rest, the unit's end and the silence follow as usual.
  EXPECT_EQ(plays(), (std::vector<PlaySize>{{24000, 0, n}, {0, 0, n}, {0, 0, BlockChunk::last}, {9600, -1, n}}));
}

// The bookmark arrives with the third chunk but lies in audio already held.
TEST_F(PipelineTest, ALateBookmarkReleasesTheHeldAudioFromItsPlace) {
  open(PlaybackStart::playbackPosBookmark, 0);
  sendAudio(0, 60000, {}, {lipAt(30000)});
  sendAudio(0, 60000, {}, {lipAt(50000)});
  EXPECT_TRUE(calls->of(Kind::play).empty()) << "held until the bookmark is known";
  EXPECT_TRUE(calls->of(Kind::addAll).empty());

  sendAudio(0, 10000, {bookmarkAt(40000)}, {lipAt(64000)});

  constexpr auto n = BlockChunk::notLast;
  // The held slices end at bytes 48000, 60000, 108000 and 120000. The bookmark is byte 80000, so
  // the third is cut to 28000 bytes, the fourth stays whole at 12000, and the new chunk adds
  // 10000.
  EXPECT_EQ(plays(), (std::vector<PlaySize>{{28000, 0, n}, {12000, 0, n}, {10000, 0, n}}));
  EXPECT_EQ(calls->playedBytes(), runAudio(80000, 50000));
  const auto marks = calls->of(Kind::addAll);
  ASSERT_EQ(marks.size(), 2u) << "one call per mark; the mark before the bookmark is dropped";
  // The mark at 30000 is gone; 50000 and 64000 move back by the bookmark's 40000 samples.
  EXPECT_EQ(marks[0].markers, (std::vector<LipSyncMarker>{LipSyncMarker{"a", 10000, 50000 / 48.0 - 40000 / 48.0}}));
  EXPECT_EQ(marks[1].markers[0].audioSamplePos, 24000);

  sendAudio(0, 1000);
  EXPECT_EQ(calls->playedBytes(), runAudio(80000, 51000)) << "later audio plays whole";
}

TEST_F(PipelineTest, AFailedPlayFromTheBookmarkIsLoggedAndTheRunGoesOn) {
  class FailingPlayer : public PipelineAudioPlayer {
   public:
    explicit FailingPlayer(std::shared_ptr<test::RecordingPlayer> inner) : inner_(std::move(inner)) {}
    void play(const Bytes& pcm, int index, BlockChunk isEnd) override {
      // Just the slice cut at the bookmark has this size, 96000 minus 72000 bytes, so the other
      // plays succeed.
      if (pcm.size() == 24000) throw std::runtime_error("device gone");
      inner_->play(pcm, index, isEnd);
    }

   private:
    std::shared_ptr<test::RecordingPlayer> inner_;
  };
  // Listens to the same signal, but the fixture's own pipeline is not opened in this test, so the
  // log holds one run.
  PipelineEngineToAudioAndLipSync failing{
      [this](EngineOperator::SynthesizedDataCallback callback) { return chunks.listen(std::move(callback)); },
      [this] { return resample; }, std::make_shared<FailingPlayer>(player), lipSync};
  failing.openStream([](PlayingStateSetType) {}, PlaybackStart::playbackPosBookmark, 0, log);
  sendAudio(0, 96000, {bookmarkAt(36000)});
  sendEnd(0, 2000.0);

  EXPECT_TRUE(log->has(LogSink::Level::error,
                       "Exception occurred in PipelineEngineToAudioAndLipSync::openStream #1: device gone"));
  EXPECT_EQ(calls->of(Kind::play).back().pcm, Bytes(9600, 0));
}

TEST_F(PipelineTest, ConvertsAnotherRateTo48000HzBeforeSlicing) {
  // A stand-in resampler for 24000 Hz: every sample twice.
  resample = [](const Bytes& pcm, int from, int to) {
    EXPECT_EQ(from, 24000);
    EXPECT_EQ(to, 48000);
    Bytes out;
    // Samples are two bytes, so they are copied in pairs; doubling single bytes would garble them.
    for (std::size_t i = 0; i + 1 < pcm.size(); i += 2) out.insert(out.end(), {pcm[i], pcm[i + 1], pcm[i], pcm[i + 1]});
    return out;
  };
  open(PlaybackStart::blockStart, 0);
  // Published directly because sendAudio has the 48000 Hz rate built in.
  chunks.publish(0, false, std::nullopt, MorvekSynthesisData{"t", runAudio(0, 30000), {}, {lipAt(101)}}, 24000);
  // The 30000 bytes become 60000 before the cut, giving 48000 and 12000. Cutting first would have
  // shown a single slice.
  EXPECT_EQ(plays(), (std::vector<PlaySize>{{48000, 0, BlockChunk::notLast}, {12000, 0, BlockChunk::notLast}}));
  EXPECT_EQ(calls->of(Kind::addAll)[0].markers[0].audioSamplePos, 202);

  // Takes effect in the open run, which then has to go on without converted audio.
  resample = [](const Bytes&, int, int) -> Bytes { throw std::runtime_error("no resampler"); };
  chunks.publish(0, false, std::nullopt, MorvekSynthesisData{"t", runAudio(0, 1000), {}, {}}, 24000);
  EXPECT_TRUE(log->has(LogSink::Level::error,
                       "Exception occurred in PipelineEngineToAudioAndLipSync.convert #0: no resampler"));
  // The 500 samples at 24000 Hz would have become 1000 at 48000 Hz, so 2000 zero bytes stand in
  // for them.
  EXPECT_EQ(calls->of(Kind::play).back().pcm, Bytes(2000, 0)) << "silence keeps the block's timing";
}

}  // namespace
}  // namespace tavrin
