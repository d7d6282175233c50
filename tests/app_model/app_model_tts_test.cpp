/*
 * Checks what AppModelTTS does with a playback request on its way to the fake engine and back. The
 * engine returns a result code set by the test, and that code decides whether the outcome is at
 * most logged or also shown as an error and reported through the failure callback. Blank text or a
 * tuning without sentences stops before the engine is reached.
 */
#include "app_model/app_model_tts.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "app_model_fakes.h"
#include "core/l10n/app_localizations_ja.h"
#include "support/core_application.h"

namespace tavrin {
namespace {

using Level = LogSink::Level;

// An empty level means that no log line is looked for, and line is then unused. fails covers both
// the failure callback and the alert, which must come together.
struct CodeCase {
  const char* name;
  TesmoErrorCode code;
  std::optional<Level> level;  // of the line naming the outcome
  std::string line;
  bool fails;
};

class AppModelTTSTest : public ::testing::TestWithParam<CodeCase> {
 protected:
  void SetUp() override { test::CoreApplication::ensure(); }

  // The default tuning holds one sentence, so a request with real text reaches the engine. The 2
  // passed here returns as the end of the trace entry "engine.synthesize hana 2".
  void play(std::optional<std::string> text, TuningData tuning = TuningData(SentenceList{Sentence()})) {
    QCoro::waitFor(tts.play(0, character, std::move(tuning), 2, std::move(text)));
  }

  test::Trace trace;
  test::TraceLog log{trace};
  test::FakeAppEngine engine{trace};
  test::FakeAlerts alerts{trace};
  AppLocalizationsJa texts;
  int failures = 0;
  // The two names differ, so the checks can tell them apart: log lines show ハナ, while the engine
  // receives hana through voiceName().
  Character character{"ハナ", "hana", false, Fusion(), VoiceTuning(), Character::emptyIllust()};
  // Declared last, as it is built from the members above.
  AppModelTTS tts{engine,
                  log,
                  alerts,
                  texts,
                  [](const Character& c) { return EngineCharacter{.voiceKey = c.voiceName()}; },
                  [this] { ++failures; }};
};

TEST_P(AppModelTTSTest, TheOutcomeOfTheRequestIsLoggedAndOnlyAFailureEndsTheRun) {
  engine.synthesisResult = GetParam().code;
  play("こんにちは");
  // The engine was really asked first, whichever code it then returned.
  EXPECT_EQ(trace.front(), "engine.synthesize hana 2");
  if (GetParam().level) {
    EXPECT_TRUE(log.containsText(*GetParam().level, GetParam().line)) << GetParam().line;
  }
  // A failure is reported exactly once; an unloaded voice or a cancellation leaves the count at 0.
  EXPECT_EQ(failures, GetParam().fails ? 1 : 0);
  EXPECT_EQ(alerts.errors.size(), GetParam().fails ? 1u : 0u);
}

// A failure other than an unloaded voice or a cancellation used to be raised to the fatal-error
// handler, which left the playing state stuck: it is logged, shown and ends the run.
INSTANTIATE_TEST_SUITE_P(
    Codes, AppModelTTSTest,
    ::testing::Values(CodeCase{"ok", TesmoErrorCode::ok, std::nullopt, "", false},
                      CodeCase{"noLoaded", TesmoErrorCode::noLoaded, Level::debug,
                               "音声辞書はロードされていません。\nTTS:\n        Voice: ハナ\n        text: こんにちは",
                               false},
                      CodeCase{"userCanceled", TesmoErrorCode::userCanceled, Level::debug,
                               "合成がキャンセルされました。\nTTS:\n        Voice: ハナ\n        text: こんにちは",
                               false},
                      CodeCase{"formatError", TesmoErrorCode::formatError, Level::error,
                               "TTS:\n        Voice: ハナ\n        text: こんにちは", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppModelTTSTest, AFailureTellsTheUserWhichCharacterAndText) {
  engine.synthesisResult = TesmoErrorCode::formatError;
  play("こんにちは");
  ASSERT_EQ(alerts.errors.size(), 1u);
  EXPECT_NE(alerts.errors[0].find("ハナ"), std::string::npos);
  EXPECT_NE(alerts.errors[0].find("こんにちは"), std::string::npos);
  EXPECT_TRUE(log.containsText(Level::debug, "serifTuning: "));
}

TEST_F(AppModelTTSTest, BlankTextOrNoSentenceRequestsNothing) {
  // U+3000 is the full-width space, which has to count as blank just like the ASCII space and the
  // line break.
  play("  \u3000\n");
  play(std::nullopt, TuningData());
  // The two calls together leave a single log line and no engine entry.
  EXPECT_TRUE(trace.size() == 1 && trace[0].rfind("log: ", 0) == 0) << ::testing::PrintToString(trace);
  EXPECT_TRUE(log.containsText(Level::info, "TTS:\n        Voice: ハナ\n        Sentence is empty."));
}

}  // namespace
}  // namespace tavrin
