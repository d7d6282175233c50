/*
 * Checks which commands EngineOperator sends to its worker and how it turns the answers into
 * results, log entries and exceptions, with a scripted worker standing in for the engine. A
 * typical test calls start, sets the answer for a command by its name, runs one operator task
 * until it is done, then looks at the result, the last command's JSON or the log. An answer has to
 * be set before the task that needs it. The worker and the log last for the whole test, so
 * commands and entries pile up from one call to the next.
 */
#include "engine/operator/engine_operator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/record/record_func.h"
#include "core/tuning/tuning_test_data.h"
#include "engine/interlanguage/interlanguage.h"
#include "engine/interlanguage/tuning_data_from_json_converter.h"
#include "scripted_worker.h"
#include "support/core_application.h"
#include "support/manual_clock.h"
#include "support/recording_log.h"
#include "support/started_task.h"

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;
using Level = LogSink::Level;
using test::CoreApplication;
using test::StartedTask;

class FixedSettings : public EngineOperatorSettings {
 public:
  // Reads value afresh on every call, so a test can change the settings after the operator has
  // been built.
  SynthesisSettings synthesisSettings() const override { return value; }
  SynthesisSettings value;
};

// Processes events until the task is done. The outcome of the wait is not checked here: the caller
// sees it through done() or result(). An exception thrown by the task is kept and comes out of
// result(), which is why the tests put that call, and not run, inside their try blocks.
template <typename T>
StartedTask<T> run(QCoro::Task<T> task) {
  StartedTask<T> started(std::move(task));
  CoreApplication::processUntil([&] { return started.done(); });
  return started;
}

class EngineOperatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreApplication::ensure();
    op = std::make_unique<EngineOperator>(log, settings, "/lib/engine.so", clock, worker.handler());
  }
  void TearDown() override {
    // Frees a worker still held on A when a test stopped between hold and release; otherwise it
    // could block the destruction of op.
    worker.release("A");
    op.reset();
  }

  // asValue gives the task, which has no result of its own, a value that run can carry. The ASSERT
  // leaves this helper only, so the calling test goes on even after a failure.
  void start() { ASSERT_TRUE(run(test::asValue(op->init())).done()); }

  // The last command the worker took.
  Json lastCommand() const {
    const auto commands = worker.commands();
    // Before any command this is a null Json, which equals none of the expected command objects,
    // so the comparison fails plainly instead of reading back() of an empty list.
    return commands.empty() ? Json() : commands.back();
  }

  Json synthesisCommand(int position, const EngineCharacter& character, const TuningData& tuning) {
    // The 3 is the text block index, which the tests find again in the command.
    const auto result = run(op->tuningDataToAudioRawData(position, character, tuning, 3));
    EXPECT_EQ(result.result(), TesmoErrorCode::ok);
    return lastCommand();
  }

  std::shared_ptr<test::RecordingLog> log = std::make_shared<test::RecordingLog>();
  std::shared_ptr<FixedSettings> settings = std::make_shared<FixedSettings>();
  test::ManualClock clock;  // never advanced: nothing may wait on it
  test::ScriptedWorker worker;
  std::unique_ptr<EngineOperator> op;
  const EngineCharacter character =
      EngineCharacter{.voiceKey = "v", .vaxovdicKey = "v", .vaxoldicKey = "standard", .sampleRate = 44100};
  // One sentence with three phrases, so a start at phrase 1 exists and one at phrase 9 lies past
  // the end.
  const TuningData tuning =
      test::tuningOf({test::sentenceOf({test::phraseOf(2, 1, 2), test::phraseOf(3, 1, 1), test::phraseOf(2, 1, 1)})});
};

TEST_F(EngineOperatorTest, InitStartsTheEngineAtTheLibraryPath) {
  start();
  EXPECT_EQ(lastCommand(), (Json{{"cmd", "init"}, {"dllPath", "/lib/engine.so"}}));
}

TEST_F(EngineOperatorTest, AFailedInitIsLoggedAndRaised) {
  worker.answer("init", ErrorCode::noInitialized);
  const auto init = run(test::asValue(op->init()));
  try {
    init.result();
    FAIL() << "init did not fail";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Failed Morvek initialized.");
  }
  // The engine's code goes to the log; the exception carries the fixed text without it.
  EXPECT_TRUE(log->has(Level::error, "ErrorCode.noInitialized: Failed Morvek initialized."));
}

TEST_F(EngineOperatorTest, DictionaryOperationsSendTheirCommands) {
  start();
  struct Case {
    // Kept as a function and not as a task, because a QCoro task starts running as soon as it is
    // created. Every command would otherwise be sent while the table is being built, and
    // lastCommand would not match its row.
    std::function<QCoro::Task<TesmoErrorCode>()> call;
    Json command;
  };
  // The dictionary type picks the command name. Among these rows the word dictionary is the one
  // load with two paths, its text form and its compiled form, sent as txtPath and binPath.
  const std::vector<Case> cases{
      {[&] { return op->loadSystemDic("s", "/l", SystemDictionaryTypeEnum::lang); },
       {{"cmd", "loadLangDic"}, {"key", "s"}, {"path", "/l"}}},
      {[&] { return op->loadSystemDic("v", "/v", SystemDictionaryTypeEnum::voice); },
       {{"cmd", "loadVoiceDic"}, {"key", "v"}, {"path", "/v"}}},
      {[&] { return op->unloadSystemDic("s", SystemDictionaryTypeEnum::lang); },
       {{"cmd", "unloadLangDic"}, {"key", "s"}}},
      {[&] { return op->unloadSystemDic("v", SystemDictionaryTypeEnum::voice); },
       {{"cmd", "unloadVoiceDic"}, {"key", "v"}}},
      {[&] { return op->loadUserDic("w", "/w.txt", UserDictionaryTypeEnum::word, "/w.bin"); },
       {{"cmd", "loadWdic"}, {"key", "w"}, {"txtPath", "/w.txt"}, {"binPath", "/w.bin"}}},
      {[&] { return op->loadUserDic("p", "/p", UserDictionaryTypeEnum::phrase); },
       {{"cmd", "loadPdic"}, {"key", "p"}, {"path", "/p"}}},
      {[&] { return op->loadUserDic("s", "/s", UserDictionaryTypeEnum::symbolPause); },
       {{"cmd", "loadSdic"}, {"key", "s"}, {"path", "/s"}}},
      {[&] { return op->unloadUserDic("w", UserDictionaryTypeEnum::word); }, {{"cmd", "unloadWdic"}, {"key", "w"}}},
      {[&] { return op->unloadUserDic("p", UserDictionaryTypeEnum::phrase); }, {{"cmd", "unloadPdic"}, {"key", "p"}}},
      {[&] { return op->unloadUserDic("s", UserDictionaryTypeEnum::symbolPause); },
       {{"cmd", "unloadSdic"}, {"key", "s"}}},
      {[&] { return op->pathSetAdd("k", "/a.wav"); }, {{"cmd", "pathSetAdd"}, {"key", "k"}, {"path", "/a.wav"}}},
      {[&] { return op->pathSetRemove("k"); }, {{"cmd", "pathSetRemove"}, {"key", "k"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.call()).result(), TesmoErrorCode::ok);
    EXPECT_EQ(lastCommand(), c.command);
  }
}

TEST_F(EngineOperatorTest, AVoiceLoadIsSentAfterEveryNormalCommand) {
  start();
  // Keeps the worker busy so that the next two requests have to wait together. With an idle worker
  // the voice load could go out before the language load was even asked for, and the order would
  // prove nothing.
  worker.hold("A");
  StartedTask<MorvekIsolateResult> a(op->morvekOperator().sendToMorvekIsolate(MorvekOtherCommand{"A"}));
  // A must have reached the worker before the others are queued, so that it is certain to be
  // first.
  ASSERT_TRUE(CoreApplication::processUntil([&] { return worker.hasReceived("A"); }));
  StartedTask<TesmoErrorCode> voice(op->loadSystemDic("v", "/v", SystemDictionaryTypeEnum::voice));
  StartedTask<TesmoErrorCode> lang(op->loadSystemDic("s", "/s", SystemDictionaryTypeEnum::lang));
  worker.release("A");
  ASSERT_TRUE(CoreApplication::processUntil([&] { return voice.done() && lang.done(); }));
  // The voice load was asked for first but arrives last, behind the language load.
  EXPECT_EQ(worker.received(), (std::vector<std::string>{"init", "A", "loadLangDic", "loadVoiceDic"}));
}

TEST_F(EngineOperatorTest, AWordDictionaryWithoutItsCompiledPathIsRefusedUnsent) {
  start();
  const auto result = run(op->loadUserDic("w", "/w.txt", UserDictionaryTypeEnum::word));
  try {
    // The refusal comes out when the result is read, not when loadUserDic is called.
    result.result();
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "バイナリ辞書(binPath)のパスを入れてください");
  }
  // Just the init from start is there, so the path was checked before anything was sent.
  EXPECT_EQ(worker.received(), std::vector<std::string>{"init"});
}

TEST_F(EngineOperatorTest, EngineCodesMapToOperatorCodes) {
  // Codes without a counterpart become unknownError. So does the engine's unsupported, although
  // the operator has a code of that name, which it gives when asked for another engine kind.
  const std::vector<std::pair<ErrorCode, TesmoErrorCode>> table{
      {ErrorCode::ok, TesmoErrorCode::ok},
      {ErrorCode::format, TesmoErrorCode::formatError},
      {ErrorCode::noent, TesmoErrorCode::notExist},
      {ErrorCode::alreadyLoaded, TesmoErrorCode::alreadyLoaded},
      {ErrorCode::noLoaded, TesmoErrorCode::noLoaded},
      {ErrorCode::userCanceled, TesmoErrorCode::userCanceled},
      {ErrorCode::semnFormat, TesmoErrorCode::semnFormat},
      {ErrorCode::unsupported, TesmoErrorCode::unknownError},
      {ErrorCode::nomem, TesmoErrorCode::unknownError},
  };
  for (const auto& [engine, expected] : table) EXPECT_EQ(op->toTesmoErrorCode(engine), expected);
  // unknownError hides which code the engine gave, so the log entry is where it can still be
  // found.
  EXPECT_TRUE(log->has(Level::debug, "Morvek Engine ErrorCode: ErrorCode.nomem"));
}

TEST_F(EngineOperatorTest, VersionAndUnloadNeverReportTheCode) {
  start();
  worker.answer("getLangDicVersion", ErrorCode::noLoaded);
  // The failure turns into an empty optional, so the caller cannot tell noLoaded from another
  // code.
  EXPECT_EQ(run(op->getLangDicVersion("s")).result(), std::nullopt);
  worker.answer("getLangDicVersion", ErrorCode::ok, {{"version", "2.1"}});
  EXPECT_EQ(run(op->getLangDicVersion("s")).result(), std::optional<std::string>("2.1"));
  worker.answer("unloadDics", ErrorCode::noent);
  // The task finishes normally although the engine answered noent; the failure shows up in the log
  // entry below and nowhere else.
  EXPECT_TRUE(run(test::asValue(op->unloadDics({"a", "b"}))).done());
  EXPECT_EQ(lastCommand(), (Json{{"cmd", "unloadDics"}, {"keyList", {"a", "b"}}}));
  EXPECT_TRUE(log->has(Level::error, "ErrorCode.noent: Failed unload Morvek dictionaries."));
}

TEST_F(EngineOperatorTest, EncodeAndDecodeReturnTheirTextOrRaise) {
  start();
  worker.answer("encodeImKana", ErrorCode::ok);
  EXPECT_EQ(run(op->encodeImStr("{}")).result(), "") << "ok without a cipher gives an empty text";
  worker.answer("encodeImKana", ErrorCode::ok, {{"cipher", "C"}});
  EXPECT_EQ(run(op->encodeImStr("{}")).result(), "C");
  worker.answer("decodeImKana", ErrorCode::noent);
  const auto failed = run(op->decodeImStr("C"));
  try {
    failed.result();
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "[Morvek Error: noent] decode()");
  }
  // The code is written in two forms: the exception has the bare noent, the log entry has
  // ErrorCode.noent() with an empty rest.
  EXPECT_TRUE(log->has(Level::info, "ErrorCode.noent(): "));
}

// Opening a project reads every block's stored language back: one command for the whole list, and
// each text that cannot be decoded or read gives nothing without failing the others.
TEST_F(EngineOperatorTest, AListOfStoredTextsIsDecodedWithOneCommandAndFailsTextByText) {
  start();
  // Builds the decoded text from real tuning data, so that it is a document the reader accepts.
  const std::string plain = Interlanguage::fromTuningData(tuning, TtsEngineEnum::morvek).toJsonImKanaStr();
  worker.answer("decodeImKana", ErrorCode::ok, {{"plain", plain}});
  // Reads the same text by the single route to get the expected value, so the list is held to the
  // same result as a single reading and not to the tuning data it came from.
  const TuningData single = run(op->jsonImStrToTuningData("C1", {})).result();

  // One entry for each outcome: a good text, one the engine could not decode, and one that was
  // decoded but is not a document. The last fails in the reader although its code is ok.
  const Json entries =
      Json::array({Json{{"errorCode", "ok"}, {"plain", plain}}, Json{{"errorCode", "format"}, {"plain", ""}},
                   Json{{"errorCode", "ok"}, {"plain", "not a document"}}});
  worker.answer("decodeImKanaList", ErrorCode::ok, {{"decodedList", entries}});
  const auto read = run(op->jsonImStrListToTuningData({"C1", "C2", "C3"}, {{}, {}, {}})).result();
  EXPECT_EQ(lastCommand(), (Json{{"cmd", "decodeImKanaList"}, {"cipherList", {"C1", "C2", "C3"}}}));
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0], std::optional<TuningData>(single));
  EXPECT_EQ(read[1], std::nullopt);
  EXPECT_EQ(read[2], std::nullopt);

  // A refused command, or an answer that does not give one entry per text, reads nothing.
  worker.answer("decodeImKanaList", ErrorCode::userCanceled);
  // The vector of size 1 holds one empty optional: the result keeps one place per text even when
  // the whole command fails.
  EXPECT_EQ(run(op->jsonImStrListToTuningData({"C1"}, {{}})).result(), (std::vector<std::optional<TuningData>>(1)));
  // The one entry is readable, yet neither text gets a result, because one entry for two texts
  // does not say which of them it belongs to.
  worker.answer("decodeImKanaList", ErrorCode::ok, {{"decodedList", Json::array({entries[0]})}});
  EXPECT_EQ(run(op->jsonImStrListToTuningData({"C1", "C2"}, {{}, {}})).result(),
            (std::vector<std::optional<TuningData>>(2)));
  const std::size_t sent = worker.commands().size();
  EXPECT_TRUE(run(op->jsonImStrListToTuningData({}, {})).result().empty());
  EXPECT_EQ(worker.commands().size(), sent) << "nothing to read sends nothing";
}

// Guards the fault where the reader's relocation failures went nowhere: no log function was passed.
TEST_F(EngineOperatorTest, AFailedRelocationOfTagsOnPausesIsLogged) {
  start();
  // A tag on a pause that is not a text: the relocation gives up on it.
  const Json document = {{"header", {{"contentType", "imkana"}, {"version", {1, 0, 0}}, {"encryption", "plain"}}},
                         {"body",
                          {{"sentences",
                            {{{"bos", "S"},
                              {"eos", "F"},
                              {"timeline",
                               {{{"type", "mora"}, {"mora", "ア"}, {"devoice", "auto"}},
                                {{"type", "pause"}, {"pause", "_1"}},
                                {{"type", "mora"}, {"mora", "イ"}, {"devoice", "auto"}}}},
                              {"accents", Json::array()},
                              {"controls", {{{"position", 1}, {"tags", {7}}}}}}}}}}};
  // Takes auto because the three readings return tasks of different types, and moves the task on
  // because it cannot be copied.
  const auto reads = [&](auto task) {
    const auto done = run(std::move(task));
    try {
      done.result();
    } catch (const std::exception&) {
      // Whether the reading then succeeds is not the point here.
    }
  };
  worker.answer("decodeImKana", ErrorCode::ok, {{"plain", document.dump()}});
  reads(op->jsonImStrToTuningData("C", {}));
  const auto logged = [&] {
    for (const auto& [level, message] : log->entries) {
      // rfind with start position 0 can match at the very beginning only, so this tests the
      // prefix. The exception's own words after it are left open.
      if (level == Level::debug && message.rfind("Exception occurred in relocateTagsOnPause: ", 0) == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(logged());

  // The entry from the first reading would satisfy the check again, so it has to go before the
  // next one.
  log->entries.clear();
  // textToTuningData needs both answers: the analysis gives the stored form C, which a second
  // command then decodes into the document.
  worker.answer("textToJsonImStr", ErrorCode::ok, {{"jsonImStr", "C"}});
  worker.answer("decodeImKana", ErrorCode::ok, {{"plain", document.dump()}});
  reads(op->textToTuningData(character, "あ"));
  EXPECT_TRUE(logged());

  // A list's texts are read off the UI thread; what the reader noted still reaches the log.
  log->entries.clear();
  worker.answer("decodeImKanaList", ErrorCode::ok,
                {{"decodedList", Json::array({Json{{"errorCode", "ok"}, {"plain", document.dump()}}})}});
  reads(op->jsonImStrListToTuningData({"C"}, {{}}));
  EXPECT_TRUE(logged());
}

TEST_F(EngineOperatorTest, SplittingKeepsEmptySentencesAndTreatsCancelAsNoSentences) {
  start();
  // Offsets and sizes in the answer count UTF-8 bytes. Each kana and full stop takes 3, so the
  // first sentence covers 0 to 6; the middle part is a space, a full-width space and a space, 1 +
  // 3 + 1 = 5 bytes; the last starts at 11.
  const std::string text = "あ。 　 い。";
  worker.answer("textToAnalyzedSentence", ErrorCode::ok,
                {{"sentenceAnalyzeResultElmList",
                  {{{"text", text}, {"offset", 0}, {"size", 6}},
                   {{"text", text}, {"offset", 6}, {"size", 5}},
                   {{"text", text}, {"offset", 11}, {"size", 6}}}}});
  // Each part is trimmed after it is cut out, so the middle one shrinks to an empty text but keeps
  // its place in the list.
  EXPECT_EQ(run(op->getSplitTextList(text)).result(), (std::vector<std::string>{"あ。", "", "い。"}));

  worker.answer("textToAnalyzedSentence", ErrorCode::userCanceled);
  EXPECT_TRUE(run(op->getSplitTextList(text)).result().empty());
  EXPECT_TRUE(log->has(Level::info, "Canceled split sentences."));

  // Cancel and failure are both logged at info level, but a failure also raises, so the caller can
  // tell it from a text without sentences.
  worker.answer("textToAnalyzedSentence", ErrorCode::internalError);
  const auto failed = run(op->getSplitTextList(text));
  EXPECT_THROW(failed.result(), std::runtime_error);
  EXPECT_TRUE(log->has(Level::info, "Failed split sentences."));
}

TEST_F(EngineOperatorTest, ACancelledAnalysisGivesTuningDataWithoutSentences) {
  start();
  worker.answer("textToJsonImStr", ErrorCode::userCanceled);
  const auto result = run(op->textToTuningData(character, "あ"));
  // A cancel gives tuning data that is present but empty, not an empty optional. Checked first,
  // because the next line would otherwise dereference nothing.
  ASSERT_TRUE(result.result().has_value());
  EXPECT_TRUE(result.result()->sentenceList().empty());
  // Of the character's keys the command carries the language dictionary's alone; the voice plays
  // no part in the analysis request.
  EXPECT_EQ(lastCommand(), (Json{{"cmd", "textToJsonImStr"}, {"text", "あ"}, {"vaxoldicKey", "standard"}}));
  EXPECT_TRUE(log->has(Level::info, "User Canceled."));
}

TEST_F(EngineOperatorTest, SynthesisFromTheStartHasNoBookmarkAndNoOffset) {
  start();
  // Both settings show up in the command: waitCompletion as useAudioStreaming false, and 1.5 as
  // masterVolume.
  settings->value = {SynthesisPlayMethod::waitCompletion, 1.5};
  const Json command = synthesisCommand(0, character, tuning);
  EXPECT_EQ(command.at("jsonImStr").get<std::string>().find("PlaybackPos"), std::string::npos);
  EXPECT_EQ(command.at("timelineOffset"), 0);
  EXPECT_EQ(command.at("sentenceOffset"), 0);
  EXPECT_EQ(command.at("textBlockIndex"), 3);
  EXPECT_EQ(command.at("sampleRate"), 44100);
  EXPECT_EQ(command.at("masterVolume"), 1.5);
  EXPECT_EQ(command.at("useAudioStreaming"), false);
  EXPECT_EQ(command.at("isFusion"), false);
  // For a character that is not fused the key is left out altogether, not sent as an empty text.
  EXPECT_FALSE(command.contains("baseKey"));
}

TEST_F(EngineOperatorTest, APlaybackStartIsABookmarkOrATimelineOffsetByVoiceKind) {
  start();
  // The same start phrase is sent in one of two ways: as a bookmark inside the JSON with the
  // offset left at 0, or, for the other playback kind, as an offset with no bookmark in the JSON.
  const Json bookmark = synthesisCommand(1, character, tuning);
  EXPECT_NE(bookmark.at("jsonImStr").get<std::string>().find("PlaybackPos"), std::string::npos);
  EXPECT_EQ(bookmark.at("timelineOffset"), 0);

  const Json offset = synthesisCommand(
      1, RecordFunc::with(character, &EngineCharacter::playbackStart, PlaybackStartKind::timelineOffset), tuning);
  EXPECT_EQ(offset.at("jsonImStr").get<std::string>().find("PlaybackPos"), std::string::npos);
  // The expected offset comes from the converter itself, so this checks that the number is passed
  // on and not how it is worked out. Requiring it to be above 0 rules out a match between two
  // zeros.
  const auto expected = TuningDataFromJsonConverter::calculateTimeLineOffset(tuning, 1);
  ASSERT_TRUE(expected.has_value());
  EXPECT_GT(*expected, 0);
  EXPECT_EQ(offset.at("timelineOffset"), *expected);
}

// Guards the fault where a start phrase past the end dropped the bookmark without a word while the
// player waited for it, so nothing played.
TEST_F(EngineOperatorTest, AStartPhraseOutOfRangeIsLoggedAndPlaysFromTheStartOnBothVoiceKinds) {
  start();
  const std::string message = "The start phrase 9 has no mora to start from; playing from the start.";
  const Json bookmark = synthesisCommand(9, character, tuning);
  // Not const, because operator[] on a mutable Json adds a missing key as null. A changed layout
  // then gives an empty loop and a failed check, where a const Json would be undefined behaviour.
  Json document = Json::parse(bookmark.at("jsonImStr").get<std::string>());
  const auto& controls = document["body"]["sentences"][0]["controls"];
  bool atStart = false;
  for (const auto& control : controls) {
    // Position 0 of the first sentence is where playback begins, so the bookmark has been moved
    // there and not dropped. The tags are searched as dumped text, which finds the name whatever
    // shape the tag has.
    if (control["position"] == 0 && control["tags"].dump().find("PlaybackPos") != std::string::npos) atStart = true;
  }
  EXPECT_TRUE(atStart) << bookmark.at("jsonImStr");
  EXPECT_TRUE(log->has(Level::warning, message));

  // Without this the warning from the bookmark case would also satisfy the check for the offset
  // case.
  log->entries.clear();
  const Json offset = synthesisCommand(
      9, RecordFunc::with(character, &EngineCharacter::playbackStart, PlaybackStartKind::timelineOffset), tuning);
  // An offset of 0 means the start, so here the fallback needs no mark in the JSON.
  EXPECT_EQ(offset.at("timelineOffset"), 0);
  EXPECT_TRUE(log->has(Level::warning, message));
}

TEST_F(EngineOperatorTest, AFusedCharacterNamesItsVoicesAndTheLevelOfItsPitchBase) {
  start();
  EngineCharacter fused = character;
  fused.fusionAdditionalKeys = {"w", "x"};
  // The dictionary key now names the merged voice, yet baseKey below is still expected to be the
  // plain v.
  fused.vaxovdicKey = "v-w-0";
  const Json own = synthesisCommand(0, RecordFunc::with(fused, &EngineCharacter::pitchBase, "v"), tuning);
  EXPECT_EQ(own.at("isFusion"), true);
  EXPECT_EQ(own.at("baseKey"), "v");
  // Two additional keys were given, but the command names the first one alone.
  EXPECT_EQ(own.at("additionalKey"), "w");
  // The level follows the pitch base: v, the base voice, gives level1, while the additional voice
  // w gives level2. A name that matches neither voice falls to level2 as well, without an error.
  EXPECT_EQ(own.at("level"), "level1");
  EXPECT_EQ(synthesisCommand(0, RecordFunc::with(fused, &EngineCharacter::pitchBase, "w"), tuning).at("level"),
            "level2");
  EXPECT_EQ(synthesisCommand(0, RecordFunc::with(fused, &EngineCharacter::pitchBase, "nobody"), tuning).at("level"),
            "level2");
}

TEST_F(EngineOperatorTest, ADisposeThatFailsIsLoggedNotRaised) {
  start();
  worker.answer("dispose", ErrorCode::internalError);
  // TearDown then destroys an operator whose dispose failed, while the other tests here destroy
  // one that was never disposed, so destruction has to cope with both.
  EXPECT_TRUE(run(test::asValue(op->dispose())).done());
  EXPECT_TRUE(log->has(Level::error, "ErrorCode.internalError: Failed Morvek disposed."));
}

}  // namespace
}  // namespace tavrin
