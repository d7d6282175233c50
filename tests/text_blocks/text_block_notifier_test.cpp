/*
 * Tests how a text block's notifier analyses its text, edits its tuning, changes character and
 * behaves once released. At the centre is reanalyze: it compares the field with the text analysed
 * last, records the old text and tuning if they differ, asks the fake engine, and stores the
 * answer as differences from the whole-line values. Analysis is asynchronous, so some tests close
 * the engine's gate, act while the call is waiting, and open it again. Once its block is removed,
 * a notifier reads as empty, and neither a direct write nor a late answer may reach the store.
 */
#include "text_blocks/text_block_notifier.h"

#include <gtest/gtest.h>

#include "core/tuning/accent_phrase_func.h"
#include "core/tuning/tuning_error.h"
#include "support/started_task.h"
#include "text_block_fakes.h"

namespace tavrin {
namespace {

using test::TextBlocksWorld;

// How a block stands before `reanalyze`, and what it must do.
struct ReanalyzeCase {
  const char* name;
  std::string analysedText;  // the text the current tuning was analysed from
  std::string text;          // the text in the field now
  bool hasTuning;
  int expectedAnalyses;
  // Undo entries after the call, 0 or 1; with 1 the test also looks into the entry.
  int expectedHistory;
};

class ReanalyzeDecisionTest : public ::testing::TestWithParam<ReanalyzeCase> {};

TEST_P(ReanalyzeDecisionTest, AnalysesOnlyAStaleTuningAndRecordsOnlyAChangedText) {
  const ReanalyzeCase& c = GetParam();
  TextBlocksWorld world;
  // A new block counts its own text as already analysed, so setting the same text again below is
  // no change.
  auto notifier = world.addBlock(c.analysedText);
  if (c.hasTuning) notifier->setTuning(test::makeTuning(1, 1));
  const TuningData before = notifier->state().diffInternalTuning();
  notifier->state().controller()->setText(c.text);

  TextBlocksWorld::run(notifier->reanalyze());

  EXPECT_EQ(world.engine.analyses, c.expectedAnalyses);
  ASSERT_EQ(notifier->history().undoHistory().size(), static_cast<std::size_t>(c.expectedHistory));
  if (c.expectedHistory == 1) {
    // The entry pairs the old text with the tuning analysed from it.
    EXPECT_EQ(notifier->history().undoHistory().front().text, c.analysedText);
    EXPECT_EQ(notifier->history().undoHistory().front().tuning, before);
  }
  EXPECT_EQ(notifier->currentAnalyzedText(), c.text);
  // Where no analysis is due, the tuning has to come through untouched.
  if (c.expectedAnalyses == 0) {
    EXPECT_EQ(notifier->state().diffInternalTuning(), before);
  }
}

// Two separate questions decide each row. Analysis runs if the text changed, or if a non-empty
// text has no tuning; history is written only if the text changed. Clearing the text is a change
// like any other, so it counts for both.
INSTANTIATE_TEST_SUITE_P(Cases, ReanalyzeDecisionTest,
                         ::testing::Values(ReanalyzeCase{"unchangedWithTuning", "今日は。", "今日は。", true, 0, 0},
                                           ReanalyzeCase{"emptyWithoutTuning", "", "", false, 0, 0},
                                           // A pasted, split or unreadable block: analysed, nothing to undo.
                                           ReanalyzeCase{"unchangedWithoutTuning", "今日は。", "今日は。", false, 1, 0},
                                           ReanalyzeCase{"changedText", "今日は。", "明日は。", true, 1, 1},
                                           ReanalyzeCase{"clearedText", "今日は。", "", true, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextBlockNotifierTest, AnalysisIsStoredAsDifferencesFromTheWholeLineValues) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あい。");
  notifier->setSliderParameter(SerifSliderParameter(0.25, 0.0, 0.0, 0.0, {{"happy", SerifStyle("Happy", 0.1)}}));
  // The pitch and the style "x" have no value on purpose, to show that a missing value stays
  // missing instead of turning into a difference.
  world.engine.analysedValues =
      MoraParameter(2.0, 1.0, std::nullopt, 1.5, StyleWeightMap{{"happy", 0.5}, {"x", std::nullopt}});

  TextBlocksWorld::run(notifier->reanalyze());

  const auto& moras = notifier->state().diffInternalTuning().sentenceList()[0].accentList()[0].moraList();
  const MoraParameter& first = moras[0].parameter();
  EXPECT_DOUBLE_EQ(*first.volume(), 0.25);  // 2.0 - (1.5 + 0.25)
  // These sliders are at 0, so just the base is taken off: speed gives 1.0 - 1.0 = 0 and emph,
  // below, gives 1.5 - 1.0 = 0.5.
  EXPECT_DOUBLE_EQ(*first.speed(), 0.0);
  EXPECT_FALSE(first.pitch().has_value());
  EXPECT_DOUBLE_EQ(*first.emph(), 0.5);
  // One dereference reaches the map entry and the other the optional weight inside it; "x" further
  // down has an entry but no weight.
  EXPECT_DOUBLE_EQ(**first.styles().find("happy"), 0.2);  // 0.5 - (0.2 + 0.1)
  EXPECT_FALSE(first.styles().find("x")->has_value());
  EXPECT_TRUE(moras[1].parameter().isEmpty());
  EXPECT_EQ(world.engine.analysedFor, std::vector<std::string>{"alice"});
}

TEST(TextBlockNotifierTest, AnalysisWithoutAnswerOrWithoutCharacterLeavesTheEmptyTuning) {
  TextBlocksWorld world;
  auto nothing = world.addBlock("あ。");
  world.engine.answerNothing = true;
  TextBlocksWorld::run(nothing->reanalyze());
  EXPECT_TRUE(nothing->state().diffInternalTuning().sentenceList().empty());
  EXPECT_TRUE(world.log.containsText("Analysis result is not exist."));

  world.engine.answerNothing = false;
  auto orphan = world.addBlock("い。", "ghost");
  TextBlocksWorld::run(orphan->reanalyze());
  EXPECT_TRUE(orphan->state().diffInternalTuning().sentenceList().empty());
  // The text is marked as analysed even though nothing came back. Since the tuning is still empty,
  // a later reanalyze of the same text tries again.
  EXPECT_EQ(orphan->currentAnalyzedText(), "い。");
  EXPECT_EQ(orphan->state().text(), "い。");
}

TEST(TextBlockNotifierTest, TextTypedWhileTheAnalysisRunsIsAnalysedNextTime) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  world.engine.closeGate();
  // The task starts at once and waits at the closed gate, so the text set next arrives in the
  // middle of the analysis.
  test::StartedTask<bool> first(test::asValue(notifier->reanalyze()));
  notifier->state().controller()->setText(std::string("あい。"));
  world.engine.openGate();
  ASSERT_TRUE(first.done());
  // What gets recorded is the text that was sent, not what the field holds by now. Recording the
  // newer text would make the next call see no change and leave the tuning of "あ。" under "あい。".
  EXPECT_EQ(notifier->currentAnalyzedText(), "あ。");

  TextBlocksWorld::run(notifier->reanalyze());
  EXPECT_EQ(world.engine.analysedTexts, (std::vector<std::string>{"あ。", "あい。"}));
  EXPECT_EQ(notifier->history().undoHistory().front().text, "あ。");
}

// Guards against an analysis answered after its block was deleted writing into the block that now
// holds the key, or into a dead notifier.
TEST(TextBlockNotifierTest, AnAnalysisAnsweredAfterTheBlockWentWritesNothing) {
  TextBlocksWorld world;
  auto doomed = world.addBlock("消える。");
  world.engine.closeGate();
  test::StartedTask<bool> analysis(test::asValue(doomed->reanalyze()));
  // Removes the block while its analysis is still waiting; the test's own pointer keeps the
  // notifier object alive.
  world.store.keyList().removeAt(0);
  auto successor = world.addBlock("残る。");  // takes the same key
  // The test has a point only if both blocks share the key: a late write addressed by key alone
  // would land in the successor.
  ASSERT_EQ(successor->key(), doomed->key());
  // Removing and adding blocks may record edits too, so the slate is wiped before the answer
  // arrives.
  world.edits.clear();

  world.engine.openGate();
  ASSERT_TRUE(analysis.done());
  EXPECT_TRUE(doomed->isReleased());
  EXPECT_TRUE(successor->state().diffInternalTuning().sentenceList().empty());
  EXPECT_TRUE(world.edits.empty());
}

TEST(TextBlockNotifierTest, InitTuningAllZeroesTheSlidersKeepingStyleNamesAndWritesNoHistory) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  notifier->setSliderParameter(SerifSliderParameter(0.3, 0.1, 0.2, 0.4, {{"happy", SerifStyle("Happy", 0.5)}}));
  // Zeroes the sliders and analyses again, which gives the one sentence checked below. No entry is
  // written, so a caller that wants this to be undoable has to save first.
  TextBlocksWorld::run(notifier->initTuningAll());
  EXPECT_EQ(notifier->state().diffSliderParameter(),
            SerifSliderParameter(0, 0, 0, 0, {{"happy", SerifStyle("Happy", 0.0)}}));
  EXPECT_EQ(notifier->state().diffInternalTuning().sentenceList().size(), 1u);
  EXPECT_TRUE(notifier->history().undoHistory().empty());
  EXPECT_EQ(world.pane.startPosition, 0);
}

TEST(TextBlockNotifierTest, ChangeCharacterAddsMissingStylesKeepsValuesAndEmptiesBothHistories) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  notifier->setSliderParameter(SerifSliderParameter(0.3, -0.1, 0.2, 0.0, {{"happy", SerifStyle("Happy", 0.5)}}));
  notifier->saveHistory();
  notifier->setTuning(test::makeTuning(1, 1));
  notifier->saveHistory();
  // Two saves and one undo leave an entry on each list, so the change of character has something
  // to empty on both sides.
  notifier->undo();
  ASSERT_EQ(notifier->history().redoHistory().size(), 1u);

  notifier->changeCharacter("bob");

  const SerifSliderParameter& slider = notifier->state().diffSliderParameter();
  EXPECT_EQ(notifier->state().characterKey(), "bob");
  // The weight 0.5 stays with the style key "happy", but the shown name becomes the new
  // character's "Joyful". The style "sad" was missing and is added at 0.
  EXPECT_EQ(slider, SerifSliderParameter(0.3, -0.1, 0.2, 0.0,
                                         {{"happy", SerifStyle("Joyful", 0.5)}, {"sad", SerifStyle("Sad", 0.0)}}));
  EXPECT_TRUE(notifier->history().undoHistory().empty());
  EXPECT_TRUE(notifier->history().redoHistory().empty());
  EXPECT_EQ(notifier->undoCount().get(), 0);

  // Changing to the same character still empties the histories.
  notifier->saveHistory();
  notifier->changeCharacter("bob");
  EXPECT_TRUE(notifier->history().undoHistory().empty());
}

TEST(TextBlockNotifierTest, BulkDeletePauseEndsEachSentenceAndClearsTheRest) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  notifier->setTuning(test::makeTuning(2, 3));
  world.edits.clear();
  notifier->bulkDeletePause();

  std::vector<PauseTypeEnum> pauses;
  for (const auto& sentence : notifier->state().diffInternalTuning().sentenceList()) {
    for (const auto& phrase : sentence.accentList()) pauses.push_back(phrase.pause().type());
  }
  using P = PauseTypeEnum;
  // Only the last phrase of each sentence keeps a pause, the eos one.
  EXPECT_EQ(pauses, (std::vector<P>{P::none, P::none, P::eos, P::none, P::none, P::eos}));
  // Each phrase is written as an edit of its own: 2 sentences of 3 phrases give 6, the last of
  // them naming sentence 1.
  ASSERT_EQ(world.edits.size(), 6u);
  EXPECT_EQ(world.edits.back(), (TextBlockEdit{notifier->key(), 1}));
}

TEST(TextBlockNotifierTest, ASentenceEditSharesTheUntouchedSentencesAndNamesItsSentence) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  notifier->setTuning(test::makeTuning(3, 2));
  // This copy keeps the old lists alive, so the checks below can compare storage and not merely
  // values.
  const TuningData before = notifier->state().diffInternalTuning();
  world.edits.clear();

  notifier->setAccentPhrase(1, 0,
                            AccentPhraseFunc::setPause(notifier->accentList(1)[0], PauseTypeEnum::long_, std::nullopt));

  const auto& after = notifier->state().diffInternalTuning().sentenceList();
  // Sentences 0 and 2 must still point at the old storage; only the edited sentence gets a new
  // list.
  EXPECT_TRUE(after[0].accentList().sharesStorageWith(before.sentenceList()[0].accentList()));
  EXPECT_TRUE(after[2].accentList().sharesStorageWith(before.sentenceList()[2].accentList()));
  EXPECT_FALSE(after[1].accentList().sharesStorageWith(before.sentenceList()[1].accentList()));
  EXPECT_EQ(world.edits, (std::vector<TextBlockEdit>{{notifier->key(), 1}}));
  // With three sentences the valid indexes are 0 to 2. Reading or writing outside them throws and
  // is not clamped.
  EXPECT_THROW(notifier->setSentence(3, Sentence()), TuningError);
  EXPECT_THROW(notifier->accentList(-1), TuningError);
}

TEST(TextBlockNotifierTest, AReleasedNotifierReadsAnEmptyBlockAndIgnoresWrites) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  world.store.keyList().removeAt(0);
  world.edits.clear();

  EXPECT_EQ(notifier->state().characterKey(), "");
  EXPECT_EQ(notifier->state().text(), "");
  // None of these calls may throw or take effect, since an owner can still hold the notifier after
  // its block is gone.
  notifier->changeCharacter("bob");
  notifier->setTuning(test::makeTuning(1, 1));
  notifier->saveHistory();
  TextBlocksWorld::run(notifier->reanalyze());

  EXPECT_EQ(notifier->state().characterKey(), "");
  EXPECT_TRUE(notifier->state().diffInternalTuning().sentenceList().empty());
  EXPECT_EQ(world.engine.analyses, 0);
  EXPECT_TRUE(world.edits.empty());
  // Shows that no write brought the removed block back under its old key.
  EXPECT_TRUE(world.store.keys().empty());
}

}  // namespace
}  // namespace tavrin
