/*
 * Drives the model's playing paths with no sound device and no real synthesis. The fakes and the
 * log append to one shared trace, so a test can check the order of calls across engine, text
 * blocks and lip sync. SetUp builds the voices, initialises the model, binds the blocks and then
 * clears what that left behind. A test adds blocks and calls a play method, then moves the run on
 * by hand: it replies in place of the audio worker and publishes chunks in place of the engine.
 * Nothing is answered by itself, so a run stays where it is until the test acts.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include "app_model/app_model.h"
#include "app_model/play_text_blocks.h"
#include "app_model_fakes.h"
#include "audio/scripted_audio_worker.h"
#include "core/l10n/app_localizations_ja.h"
#include "core/paths/app_various_path.h"
#include "platform/detached_task.h"
#include "platform/registry.h"
#include "support/core_application.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "voice/character/character_state.h"
#include "voice/file_info_key_source.h"
#include "voice_folder_maker.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using test::CoreApplication;
using test::inOrder;
using Level = LogSink::Level;

// Spins the event loop until the coroutine ends, so a test can call it like a plain function. A
// task that waits for something the test itself must supply later would hang here; those are
// started with startDetached.
template <typename T>
T runTask(QCoro::Task<T> task) {
  return QCoro::waitFor(std::move(task));
}

// The text blocks as playing reads them: keys 10, 11, … in display order.
class FakePlayTextBlocks : public PlayTextBlocks {
 public:
  explicit FakePlayTextBlocks(test::Trace& trace) : trace_(trace) {}

  // Keys start at 10 so that they differ from list indexes: block 4 has key 14, and a mix-up of
  // the two shows in the trace.
  std::vector<int> keyList() const override {
    std::vector<int> keys;
    for (std::size_t i = 0; i < blocks.size(); ++i) keys.push_back(10 + static_cast<int>(i));
    return keys;
  }
  // Undoes the offset of keyList. A key below 10 wraps to a huge index, so at() throws for it just
  // as for a key past the end.
  PlayBlock block(int key) const override { return blocks.at(static_cast<std::size_t>(key - 10)); }
  // The hook runs after the trace line and before the task ends, which lets a test act in the
  // middle of a run.
  QCoro::Task<void> reanalyze(int key) override {
    trace_.push_back("blocks.reanalyze " + std::to_string(key));
    if (onReanalyze) onReanalyze();
    co_return;
  }
  // Gives back the passed tuning whole, or the block's own when there is none; nothing is merged.
  TuningData tuningDataForTTS(int key, const std::optional<TuningData>& diffTuning) const override {
    return diffTuning ? *diffTuning : block(key).diffTuning;
  }

  // Filled by addBlock; the position in this list is the index that play requests use.
  std::vector<PlayBlock> blocks;
  std::function<void()> onReanalyze;

 private:
  test::Trace& trace_;
};

// Records ready, stop and endLipSync. The per-unit calls leave no line, so they do not disturb
// tests that compare the trace.
class FakeLipSync : public PlaybackLipSync {
 public:
  explicit FakeLipSync(test::Trace& trace) : trace_(trace) {}
  QCoro::Task<void> ready() override {
    trace_.push_back("lipSync.ready");
    co_return;
  }
  // The probe is evaluated at the moment of the call and its text joins the same line, for example
  // "lipSync.stop noStream noPlayer cancelled". Without a probe the line is just "lipSync.stop".
  void stop() override { trace_.push_back("lipSync.stop" + (probe ? " " + probe() : std::string())); }
  void startUnit() override {}
  void addAll(const std::vector<LipSyncMarker>&) override {}
  void endUnit(double) override {}
  void endLipSync() override { trace_.push_back("lipSync.endLipSync"); }

  // Describes the other parts' state when `stop` is called.
  std::function<std::string()> probe;

 private:
  test::Trace& trace_;
};

// One accent phrase with one mora. The kana serves as a mark by which a test can tell which
// sentence reached the engine.
Sentence sentenceOf(const char* kana) {
  return Sentence().withAccentList({AccentPhrase(ImmutableList<Mora>{Mora(kana)}, 1, 1)});
}

// The model over a fake engine and scripted audio workers, with voices "hana" (standard, an
// "info" record), "hanax" (standard, an "infox" record) and "kan" (kansai, whose language
// dictionary is not installed, so its characters cannot be used).
class AppModelPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreApplication::ensure();
    // Must come before the first use of langDir and defaultDictionaryDir below, which are to lie
    // in the temporary folder.
    AppVariousPath::init(test::FolderPathService(dir.path()));
    fs::create_directories(AppVariousPath::langDir() / "standard");
    test::TempDir::writeFile(AppVariousPath::langDir() / "standard" / "standard.vaxoldic", "{}");
    makeVoice("hana", Dialect::standard, InfoType::info);
    makeVoice("hanax", Dialect::standard, InfoType::infox);
    makeVoice("kan", Dialect::kansai, InfoType::info);

    AppModel::Services services{log,
                                clock,
                                alerts,
                                project,
                                texts,
                                keys,
                                characters,
                                playBlocks,
                                [this](std::shared_ptr<EngineOperatorSettings>) {
                                  // The model owns the engine; the raw pointer is kept so that
                                  // tests can steer it, and is valid only while the model keeps
                                  // the engine.
                                  auto made = std::make_unique<test::FakeAppEngine>(trace);
                                  engine = made.get();
                                  return made;
                                },
                                [this] { return std::make_unique<test::ScriptedAudioWorkerStarter>(workers); },
                                "/lib/libportaudio.so",
                                [] {
                                  // Returns the samples as they are whatever the two rates, so a
                                  // chunk keeps the length the test gave it.
                                  return MorvekSynthesisDataExtension::Resample(
                                      [](const std::vector<std::uint8_t>& pcm, int, int) { return pcm; });
                                },
                                lipSync,
                                {},
                                {}};
    model = std::make_unique<AppModel>(AppSettings{}, std::move(services));
    runTask(model->init());
    // Waits for the loaded voices as well as for init, since whether a character can be used
    // depends on them.
    ASSERT_TRUE(CoreApplication::processUntil([&] { return model->areVoicesLoaded(); }));

    // Blocks name a character by the first value, while the engine's trace lines carry the second:
    // a block of "ハナ" gives "engine.synthesize hana".
    characters.characterKeyListProvider().init(
        {character("ハナ", "hana"), character("ハナX", "hanax"), character("カン", "kan")});
    // The model was built with the unbound holder, so the blocks have to be bound before a test
    // plays.
    playBlocks.bind(blocks);
    watching = model->playingStateSubject().listen([this](const PlayingStateType& state) { states.push_back(state); });
    // Drops what initialising wrote, so that a test may compare the whole trace or log with its
    // own actions.
    trace.clear();
    log.entries.clear();
  }
  void TearDown() override {
    // The model is disposed and destroyed while the fakes it uses still exist. The registry is
    // shared by the whole process, so it is emptied last to give the next test a fresh start.
    runTask(model->dispose());
    model.reset();
    Registry::reset();
  }

  // Returns void because ASSERT_TRUE requires it. A failure here is fatal, so gtest skips the test
  // body.
  void makeVoice(const std::string& key, Dialect dialect, InfoType infoType) {
    VoiceFolderPlan voice;
    voice.key = key;
    voice.displayName = key;
    voice.illust = IllustStorage::none;
    voice.dialect = dialect;
    voice.infoType = infoType;
    voice.styles = {VoiceStylePlan{"normal", "ふつう"}};
    std::string error;
    ASSERT_TRUE(VoiceFolderMaker::make(AppVariousPath::defaultDictionaryDir(), voice, keys, &error)) << error;
  }
  static Character character(const std::string& name, const std::string& voice) {
    return Character{name, voice, false, Fusion(), VoiceTuning(), Character::emptyIllust()};
  }
  // Indexes follow the order of the calls, from 0. The default tuning is playable even when the
  // text is blank, so a skipped blank block was skipped for its text.
  void addBlock(const std::string& text, const std::string& characterKey,
                TuningData tuning = TuningData(SentenceList{sentenceOf("ア")})) {
    blocks->blocks.push_back(PlayBlock{text, characterKey, std::move(tuning)});
  }

  // The worker of the latest run; a run must have started one before this is called.
  test::ScriptedAudioWorker& worker() { return *workers.back(); }
  // The player's worker starts the stream, as the real one answers.
  void answerStart() {
    // One reply for each of the commands init, setDefaultDevice and start, in that order. Until
    // these arrive the playing state stays ready.
    worker().reply(PortAudioResult("init", 0));
    worker().reply(PortAudioResult("setDevice", 0, 0, 12));
    worker().reply(PortAudioResult("start", 0));
  }
  // The debug lines of playing (the player writes its own besides).
  std::vector<std::string> debugLines() const {
    std::vector<std::string> lines;
    for (const auto& [level, message] : log.entries) {
      if (level != Level::debug) continue;
      // No two of these prefixes can begin the same message, so a message is added at most once.
      for (const char* prefix : {"TargetItem", "character:", "textが", "使用不可"}) {
        // A search limited to position 0 is a starts-with test.
        if (message.rfind(prefix, 0) == 0) lines.push_back(message);
      }
    }
    return lines;
  }
  // Read from the trace, so clearing the trace forgets earlier requests. The tunings themselves
  // are in engine->synthesized.
  std::vector<std::string> synthesized() const {
    std::vector<std::string> lines;
    for (const auto& line : trace) {
      if (line.rfind("engine.synthesize", 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  test::TempDir dir;
  // Declared before the logs and fakes, which take a reference to it when they are constructed and
  // so need it to outlive them.
  test::Trace trace;
  test::TraceLog log{trace};
  test::ManualClock clock;
  test::FakeAlerts alerts{trace};
  test::FakeProject project;
  AppLocalizationsJa texts;
  FileInfoKeySource keys{TAVRIN_TEST_VOICE_INFO_KEY_FILE};
  // Workers stay here after their run, so a test can still ask whether one was closed. The size
  // tells how many were started.
  std::vector<std::shared_ptr<test::ScriptedAudioWorker>> workers;
  test::FakeAppEngine* engine = nullptr;
  std::shared_ptr<FakeLipSync> lipSync = std::make_shared<FakeLipSync>(trace);
  std::shared_ptr<FakePlayTextBlocks> blocks = std::make_shared<FakePlayTextBlocks>(trace);
  // A log apart from the model's, so character messages stay out of the entries that debugLines
  // reads.
  test::TraceLog characterLog{trace};
  std::shared_ptr<CharacterState> characterState = std::make_shared<CharacterState>(characterLog);
  CharacterState& characters = *characterState;
  Late<PlayTextBlocks> playBlocks{"The text blocks"};
  std::vector<PlayingStateType> states;
  Subscription watching;
  std::unique_ptr<AppModel> model;
};

// A range with a block of blank text, one whose character was deleted and one whose character
// cannot be used: those three are skipped, the others are re-analysed and queued in order.
TEST_F(AppModelPlayTest, ARangeSkipsBlankUnknownAndUnusableBlocksAndQueuesTheRestInOrder) {
  addBlock("こんにちは", "ハナ");
  addBlock(" \n ", "ハナ");
  addBlock("やあ", "消えた人");
  addBlock("おはよう", "カン");
  addBlock("さようなら", "ハナX");
  // Position 0, blocks 0 to 4, and no single sentence chosen.
  runTask(model->play(PlayRequest{0, 0, 4, std::nullopt}));

  EXPECT_EQ(model->audioPlayerController().playList(), (std::vector<int>{0, 4}));
  const std::string hana = "character:\n    name: ハナ\n    volume: 1.0\n    speed: 1.0\n    pitch: 1.0\n    emph: 1.0";
  // The lines show how far each block got. Block 1 stops before its character is logged, block 2
  // leaves just its index line, and block 3 logs its character before it is refused.
  EXPECT_EQ(debugLines(),
            (std::vector<std::string>{
                "TargetItem Index is 0", hana, "TargetItem Index is 1", "textが空のため再生をスキップします",
                "TargetItem Index is 2", "TargetItem Index is 3",
                "character:\n    name: カン\n    volume: 1.0\n    speed: 1.0\n    pitch: 1.0\n    emph: 1.0",
                "使用不可のキャラクターのため再生をスキップします", "TargetItem Index is 4",
                "character:\n    name: ハナX\n    volume: 1.0\n    speed: 1.0\n    pitch: 1.0\n    emph: 1.0"}));
  // The re-analysis is asked for by key and the synthesis by index, hence 10 with 0 and 14 with 4.
  EXPECT_TRUE(inOrder(trace, {"log: Start playing.", "lipSync.ready", "blocks.reanalyze 10", "engine.synthesize hana 0",
                              "blocks.reanalyze 14", "engine.synthesize hanax 4"}))
      << ::testing::PrintToString(trace);
  EXPECT_EQ(synthesized().size(), 2u);
  // No "terminate" yet: the player stays up because audio is still to come.
  EXPECT_EQ(worker().commandNames(), (std::vector<std::string>{"init", "setDefaultDevice", "start"}));
  EXPECT_TRUE(model->pipeline().isStreamOpen());

  // The run ends after the last listed block's synthesis and its audio.
  answerStart();
  // The flag marks a block's final chunk. Block 4 is still outstanding after this one, so the run
  // goes on; the same flag for block 4 closes the stream.
  engine->chunks.publish(0, true);
  EXPECT_EQ(model->playingState(), PlayingStateType::playing);
  engine->chunks.publish(4, true);
  EXPECT_TRUE(model->playingStateManager().isSynthesisStopped());
  EXPECT_FALSE(model->pipeline().isStreamOpen());
}

// The range includes both ends. An end that is absent or lies before the start leaves the start
// block alone, and an end past the list stops at the last block. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct RangeCase {
  const char* name;
  int start;
  std::optional<int> end;
  std::vector<int> playList;
};

class AppModelRangeTest : public AppModelPlayTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(AppModelRangeTest, TheRangeRunsFromTheStartToTheLargerEnd) {
  // Four playable blocks, indexes 0 to 3, so the play list depends on the range alone.
  for (int i = 0; i < 4; ++i) addBlock("ブロック" + std::to_string(i), "ハナ");
  runTask(model->play(PlayRequest{0, GetParam().start, GetParam().end, std::nullopt}));
  EXPECT_EQ(model->audioPlayerController().playList(), GetParam().playList);
}

// With last index 3: start 2 and end 0 give the larger, 2, so just block 2; start 3 and end 9 are
// cut to block 3.
INSTANTIATE_TEST_SUITE_P(Ranges, AppModelRangeTest,
                         ::testing::Values(RangeCase{"toTheLast", 1, 3, {1, 2, 3}},
                                           RangeCase{"endBeforeStart", 2, 0, {2}},
                                           RangeCase{"noEnd", 1, std::nullopt, {1}},
                                           RangeCase{"pastTheList", 3, 9, {3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppModelPlayTest, ARangeOfBlankBlocksEndsOnceThePlayerHasStartedAndTerminated) {
  addBlock("", "ハナ");
  // A full-width space, which has to count as blank just like an ASCII one.
  addBlock("　", "ハナ");
  runTask(model->play(PlayRequest{0, 0, 1, std::nullopt}));
  EXPECT_EQ(debugLines(), (std::vector<std::string>{"TargetItem Index is 0", "textが空のため再生をスキップします",
                                                    "TargetItem Index is 1", "textが空のため再生をスキップします"}));
  // The terminate command is sent although none of the earlier commands has been answered yet.
  EXPECT_EQ(worker().commandNames(), (std::vector<std::string>{"init", "setDefaultDevice", "start", "terminate"}));
  EXPECT_FALSE(model->pipeline().isStreamOpen());
  EXPECT_TRUE(synthesized().empty());

  answerStart();
  worker().reply(PortAudioResult("terminate", 0));
  // States reach listeners on later turns of the event loop, so all four are awaited before the
  // comparison.
  ASSERT_TRUE(CoreApplication::processUntil([&] { return states.size() >= 4; }));
  // Playing is reported even though nothing was spoken, because the worker did start; its answer
  // to terminate then completes the run.
  EXPECT_EQ(states, (std::vector<PlayingStateType>{PlayingStateType::ready, PlayingStateType::ready,
                                                   PlayingStateType::playing, PlayingStateType::complete}));
}

TEST_F(AppModelPlayTest, PlayingWhileARunIsInProgressOnlyLogs) {
  addBlock("こんにちは", "ハナ");
  // The worker is never answered here, so this run is still in progress for the calls below.
  runTask(model->play(PlayRequest{0, 0, 0, std::nullopt}));
  const std::size_t started = workers.size();
  trace.clear();
  runTask(model->play(PlayRequest{0, 0, 0, std::nullopt}));
  runTask(model->playByTuningData(0, character("ハナ", "hana"), TuningData(SentenceList{sentenceOf("イ")})));
  // The two calls leave this single line between them: no re-analysis, no lip sync and no request
  // to the engine.
  EXPECT_EQ(trace, (std::vector<std::string>{"log: Start playing."}));
  EXPECT_EQ(workers.size(), started);
}

// Stopping cancels the run, closes the pipeline, ends the player and lip sync at once, then awaits
// the engine's abort; only then is the state complete.
TEST_F(AppModelPlayTest, StopEndsThePartsInOrderAndCompletesTheRun) {
  addBlock("こんにちは", "ハナ");
  runTask(model->play(PlayRequest{0, 0, 0, std::nullopt}));
  answerStart();
  // Looks at the other parts from inside the stop call. Checks made after playStop returns would
  // see just the final state, not the order in which it was reached.
  lipSync->probe = [this] {
    return std::string(model->pipeline().isStreamOpen() ? "stream" : "noStream") +
           (model->audioPlayerController().hasWorker() ? " player" : " noPlayer") +
           (model->playback().cancellationTokenManager()->token()->isCancelled() ? " cancelled" : " running");
  };
  trace.clear();
  runTask(model->playStop());
  EXPECT_TRUE(inOrder(trace, {"log: Stop playing.", "lipSync.stop noStream noPlayer cancelled", "engine.abort"}))
      << ::testing::PrintToString(trace);
  EXPECT_EQ(model->playingState(), PlayingStateType::complete);
  EXPECT_TRUE(worker().closed);
}

// Guards the fault where a stop after the last block's synthesis reported the run complete as the
// player stopped, while the engine's abort was still under way: a play pressed then started a run
// that the stop's end marked complete as it played.
TEST_F(AppModelPlayTest, TheRunIsCompleteOnlyOnceTheEnginesAbortIsDone) {
  addBlock("こんにちは", "ハナ");
  runTask(model->play(PlayRequest{0, 0, 0, std::nullopt}));
  answerStart();
  // Gives the chunk some audio, which keeps the state at playing after synthesis has ended.
  engine->chunkData = MorvekSynthesisData{.audioRawData = std::vector<std::uint8_t>(960, 1)};
  engine->chunks.publish(0, true);  // the block's synthesis is done; its audio plays on
  ASSERT_TRUE(model->playingStateManager().isSynthesisStopped());
  ASSERT_EQ(model->playingState(), PlayingStateType::playing);

  // With the gate shut, the stop is held inside the engine's abort.
  engine->abortGate.isOpen = false;
  // Delivers the states still pending before the list is cleared; a late one would otherwise land
  // in it and fail the check for emptiness below.
  QCoreApplication::processEvents();
  states.clear();
  // Detached because waiting for it would never end: the gate is opened further down by this same
  // test.
  startDetached(model->playStop());
  ASSERT_TRUE(inOrder(trace, {"engine.abort"}));
  QCoreApplication::processEvents();  // the playing state is delivered on the next turn
  EXPECT_NE(model->playingState(), PlayingStateType::complete);
  EXPECT_TRUE(states.empty()) << ::testing::PrintToString(states);
  const std::size_t started = workers.size();
  // The stop is not over, so this call must return without starting a worker.
  runTask(model->play(PlayRequest{0, 0, 0, std::nullopt}));
  EXPECT_EQ(workers.size(), started) << "a run started while the abort was under way";

  engine->abortGate.open();
  ASSERT_TRUE(CoreApplication::processUntil([&] { return !states.empty(); }));
  // Exactly one state: the stop reports completion once, after the abort.
  EXPECT_EQ(states, std::vector<PlayingStateType>{PlayingStateType::complete});
  runTask(model->play(PlayRequest{0, 0, 0, std::nullopt}));
  EXPECT_EQ(workers.size(), started + 1);
  // The new run's worker has not been answered, so ready shows that the finished stop did not
  // touch it.
  EXPECT_EQ(model->playingState(), PlayingStateType::ready);
}

// Guards the fault where a stop during a block's re-analysis still queued that block.
TEST_F(AppModelPlayTest, AStopDuringReanalysisQueuesNothingMore) {
  addBlock("こんにちは", "ハナ");
  addBlock("さようなら", "ハナ");
  // Called from inside the first block's re-analysis, while play is waiting for it. The stop is
  // detached so that the hook returns and play can resume and find itself cancelled.
  blocks->onReanalyze = [this] { startDetached(model->playStop()); };
  runTask(model->play(PlayRequest{0, 0, 1, std::nullopt}));
  // Neither the block being re-analysed nor the one after it may reach the engine.
  EXPECT_TRUE(synthesized().empty());
  EXPECT_EQ(model->playingState(), PlayingStateType::complete);
}

struct SentenceCase {
  const char* name;
  const char* characterKey;
  int playbackPosition;
  bool audioPassedFromTheStart;  // the plain pipeline; the bookmark form holds it back
};

class AppModelSentenceTest : public AppModelPlayTest, public ::testing::WithParamInterface<SentenceCase> {};

TEST_P(AppModelSentenceTest, TheBookmarkPipelineIsUsedOnlyForALaterStartOnAnInfoVoice) {
  // Two sentences with different kana, matched by index with the two split texts below: sentence 1
  // is "晴れ。" with the mora "ハ".
  addBlock("今日は。晴れ。", GetParam().characterKey, TuningData(SentenceList{sentenceOf("キョ"), sentenceOf("ハ")}));
  engine->splitResult = {"今日は。", "晴れ。"};
  // The last value picks sentence 1 of block 0; the first is the position where playback starts.
  runTask(model->play(PlayRequest{GetParam().playbackPosition, 0, std::nullopt, 1}));
  answerStart();
  engine->chunkData = MorvekSynthesisData{.audioRawData = std::vector<std::uint8_t>(960, 1)};
  // Not the final chunk, so the stream stays open and the check sees whether the pipeline passes
  // audio on or holds it.
  engine->chunks.publish(0, false);
  const auto names = worker().commandNames();
  // A "write" command means that audio reached the worker.
  EXPECT_EQ(std::count(names.begin(), names.end(), "write") > 0, GetParam().audioPassedFromTheStart);
  // Only the chosen sentence is synthesised, as a block of its own.
  ASSERT_EQ(engine->synthesized.size(), 1u);
  ASSERT_EQ(engine->synthesized[0].sentenceList().size(), 1u);
  EXPECT_EQ(engine->synthesized[0].sentenceList()[0].accentList()[0].moraList()[0].mora(), "ハ");
  EXPECT_TRUE(inOrder(trace, {"blocks.reanalyze 10", "engine.split 今日は。晴れ。", "engine.synthesize"}));
}

// Both conditions are needed for the bookmark form: position 0 on an info voice passes audio, and
// so does position 2 on an infox voice. Just position 2 on the info voice holds it back.
INSTANTIATE_TEST_SUITE_P(Pipelines, AppModelSentenceTest,
                         ::testing::Values(SentenceCase{"fromTheStart", "ハナ", 0, true},
                                           SentenceCase{"laterOnInfo", "ハナ", 2, false},
                                           SentenceCase{"laterOnInfox", "ハナX", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The split is what the engine returns for the block's text; an empty list stands for a failed
// split.
struct EmptySentenceCase {
  const char* name;
  std::vector<std::string> split;
  int targetSentence;
  const char* characterKey;
};

class AppModelSentenceEndTest : public AppModelPlayTest, public ::testing::WithParamInterface<EmptySentenceCase> {};

// Guards the faults where a failed or empty split left the player started with nothing to play,
// and a sentence index outside the block threw after the run had started: the run must end.
TEST_P(AppModelSentenceEndTest, ASentenceThatCannotBePlayedEndsTheRun) {
  // Sentences 0 and 1 can be spoken, while sentence 2 has no mora at all.
  addBlock("今日は。晴れ。", GetParam().characterKey,
           TuningData(SentenceList{sentenceOf("キョ"), sentenceOf("ハ"), Sentence()}));
  engine->splitResult = GetParam().split;
  runTask(model->play(PlayRequest{0, 0, std::nullopt, GetParam().targetSentence}));
  EXPECT_TRUE(synthesized().empty());
  // The player was already started, so it has to be told to end; its last command shows that.
  EXPECT_EQ(worker().commandNames().back(), "terminate");
  EXPECT_TRUE(model->playingStateManager().isSynthesisStopped());
  // The run completes only after the worker has answered, terminate included.
  answerStart();
  worker().reply(PortAudioResult("terminate", 0));
  EXPECT_EQ(model->playingState(), PlayingStateType::complete);
}

// Each case breaks one thing. "splitTooShort" asks for sentence 1, which the block has but the
// single split text does not; "sentenceWithoutMora" has a text for sentence 2 but nothing to
// speak. Index 5 lies past both lists. The last two choose a good sentence, so the character alone
// ends the run.
INSTANTIATE_TEST_SUITE_P(Sentences, AppModelSentenceEndTest,
                         ::testing::Values(EmptySentenceCase{"splitFailed", {}, 0, "ハナ"},
                                           EmptySentenceCase{"blankSentence", {" "}, 0, "ハナ"},
                                           EmptySentenceCase{"splitTooShort", {"今日は。"}, 1, "ハナ"},
                                           EmptySentenceCase{
                                               "sentenceWithoutMora", {"今日は。", "晴れ。", "x"}, 2, "ハナ"},
                                           EmptySentenceCase{"indexPastTheBlock", {"今日は。"}, 5, "ハナ"},
                                           EmptySentenceCase{"unknownCharacter", {"今日は。"}, 0, "消えた人"},
                                           EmptySentenceCase{"unusableCharacter", {"今日は。"}, 0, "カン"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppModelPlayTest, APreviewUsesNoBlockAndEndsWithItsSynthesis) {
  runTask(model->playByTuningData(0, character("ハナ", "hana"), TuningData(SentenceList{sentenceOf("イ")})));
  // A preview belongs to no block, so its request carries -1 in place of a block index.
  EXPECT_EQ(synthesized(), std::vector<std::string>{"engine.synthesize hana -1"});
  EXPECT_FALSE(inOrder(trace, {"lipSync.ready"}));
  // A preview sets up no cancellation manager, so code that reads it must allow for null.
  EXPECT_EQ(model->playback().cancellationTokenManager(), nullptr);
  answerStart();
  // The chunk has to carry the same -1 as the request to end the run.
  engine->chunks.publish(-1, true);
  EXPECT_TRUE(model->playingStateManager().isSynthesisStopped());
  EXPECT_FALSE(model->pipeline().isStreamOpen());
}

}  // namespace
}  // namespace tavrin
