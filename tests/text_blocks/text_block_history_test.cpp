/*
 * Exercises the undo and redo lists of a text block through its notifier. Saving puts a snapshot
 * of text, tuning and sliders at the front of the undo list; undo and redo then swap the current
 * state with the newest entry of one list or the other. The tests save first and edit second,
 * because an entry has to hold the state from before the edit. Results are read from the notifier,
 * the fake pane, the recorded edits or the log, and two parameterized suites cover the size limit
 * and the playback start position.
 */
#include "text_blocks/text_block_history.h"

#include <gtest/gtest.h>

#include "text_block_fakes.h"

namespace tavrin {
namespace {

using test::TextBlocksWorld;

// Moves only the first slider and sets no styles, so a single number tells snapshots apart.
// volume(0) equals the sliders of a freshly added block, which the tests below rely on.
SerifSliderParameter volume(double value) { return SerifSliderParameter(value, 0, 0, 0); }

TEST(TextBlockHistoryTest, AnEntryEqualToTheNewestIsNotPushedAndLeavesRedoAlone) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  notifier->saveHistory();
  notifier->setSliderParameter(volume(0.1));
  notifier->saveHistory();
  notifier->setSliderParameter(volume(0.2));
  notifier->undo();  // undo: [0], redo: [0.2]
  // The undo left the volume at 0.1. Going back to 0 makes the state equal to the one entry still
  // on the undo list, and the slider edit by itself does not touch the redo list.
  notifier->setSliderParameter(volume(0));
  ASSERT_EQ(notifier->history().redoHistory().size(), 1u);
  // Counted after the undo, which may rebuild the pane itself, so the later comparison is about
  // the skipped save alone.
  const int rebuilds = world.pane.rebuilds;

  notifier->saveHistory();  // equal to the newest undo entry (the first snapshot)
  EXPECT_EQ(notifier->history().undoHistory().size(), 1u);
  EXPECT_EQ(notifier->history().redoHistory().size(), 1u);
  EXPECT_EQ(world.pane.rebuilds, rebuilds);
}

TEST(TextBlockHistoryTest, EntriesCompareByValueDownToTheMoraParameters) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  notifier->setTuning(test::makeTuning(1, 2));
  notifier->saveHistory();
  notifier->setTuning(test::makeTuning(1, 2));  // equal, not the same storage
  notifier->saveHistory();
  EXPECT_EQ(notifier->history().undoHistory().size(), 1u);

  // One pitch in one mora is the whole difference. The changed mora is wrapped into a new mora
  // list, a new phrase and then the tuning, so a second entry appears only if the comparison
  // reaches that deep.
  const auto& phrase = notifier->accentList(0)[1];
  const Mora changed = phrase.moraList()[1].withParameter(MoraParameter().withPitch(0.01));
  notifier->setAccentPhrase(0, 1, phrase.withMoraList(phrase.moraList().withAt(1, changed)));
  notifier->saveHistory();
  EXPECT_EQ(notifier->history().undoHistory().size(), 2u);
}

struct LimitCase {
  int limit;
  int pushes;
  int expectedSize;
};

class HistoryLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(HistoryLimitTest, KeepsTheNewestEntriesUpToTheSettingsLimit) {
  const LimitCase& c = GetParam();
  TextBlocksWorld world(c.limit);
  auto notifier = world.addBlock("あ。");
  for (int i = 0; i < c.pushes; ++i) {
    // Each pass gets its own volume; with equal states the save would be skipped as a duplicate
    // and the list would not fill.
    notifier->setSliderParameter(volume(i));
    notifier->saveHistory();
  }
  // The newest entry is at the front. With a limit of 3 and 5 pushes, volumes 0 to 4 are saved and
  // 4, 3, 2 remain: the front is 5 - 1 = 4 and the back is 5 - 3 = 2.
  const auto& undo = notifier->history().undoHistory();
  ASSERT_EQ(undo.size(), static_cast<std::size_t>(c.expectedSize));
  EXPECT_EQ(undo.front().slider.volume(), c.pushes - 1);
  EXPECT_EQ(undo.back().slider.volume(), c.pushes - c.expectedSize);
  EXPECT_EQ(notifier->undoCount().get(), c.expectedSize);
  if (c.pushes > c.limit) {
    EXPECT_TRUE(world.log.containsText("履歴の最大数" + std::to_string(c.limit) +
                                       "を超えたため、履歴（Undo）の最後の要素を削除しました。"));
  }
}

// The first case fills the list exactly and must drop nothing; the others go over by one or by
// many. A limit of 1 leaves just the latest snapshot.
INSTANTIATE_TEST_SUITE_P(Cases, HistoryLimitTest,
                         ::testing::Values(LimitCase{20, 20, 20}, LimitCase{20, 21, 20}, LimitCase{20, 45, 20},
                                           LimitCase{3, 5, 3}, LimitCase{1, 2, 1}));

TEST(TextBlockHistoryTest, UndoOnAnEmptyListChangesNothingAndRebuildsNothing) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  const TextBlock before = notifier->state();
  // Drops what the setup recorded, so the final check speaks for undo and redo alone.
  world.edits.clear();
  notifier->undo();
  notifier->redo();
  EXPECT_EQ(notifier->state(), before);
  EXPECT_EQ(world.pane.rebuilds, 0);
  EXPECT_TRUE(world.edits.empty());
}

TEST(TextBlockHistoryTest, AnEditAfterUndoEmptiesTheRedoList) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  notifier->saveHistory();
  notifier->setSliderParameter(volume(0.5));
  notifier->undo();
  EXPECT_EQ(notifier->state().diffSliderParameter(), volume(0));
  ASSERT_EQ(notifier->redoCount().get(), 1);

  // The undo list is empty at this point, so the save is pushed, and that push is what empties the
  // redo list. The slider edit alone would leave it, as would a save equal to the newest entry.
  notifier->saveHistory();  // what the tuning editor does before each edit
  notifier->setSliderParameter(volume(0.7));
  EXPECT_EQ(notifier->redoCount().get(), 0);
  EXPECT_TRUE(world.log.containsText("チューニング履歴（Redo）を初期化しました。"));
}

TEST(TextBlockHistoryTest, UndoAfterATextChangeRestoresTheTextAndItsTuningAndCountsAsAnalysed) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  TextBlocksWorld::run(notifier->reanalyze());
  notifier->setSliderParameter(volume(0.2));
  const TuningData firstTuning = notifier->state().diffInternalTuning();
  // No saveHistory call is needed here: reanalyze sees that the field differs from the analysed
  // text and pushes the old text with its tuning before it analyses.
  notifier->state().controller()->setText(std::string("あい。いう。"));
  TextBlocksWorld::run(notifier->reanalyze());
  ASSERT_EQ(notifier->state().diffInternalTuning().sentenceList().size(), 2u);

  notifier->undo();
  EXPECT_EQ(notifier->state().text(), "あ。");
  EXPECT_EQ(notifier->state().diffInternalTuning(), firstTuning);
  EXPECT_EQ(notifier->currentAnalyzedText(), "あ。");
  // Each text has been analysed once, so the count must stay at 2. If undo restored the text but
  // not the record of what was analysed, this call would take the text for changed and analyse it
  // again over the restored tuning.
  TextBlocksWorld::run(notifier->reanalyze());
  EXPECT_EQ(world.engine.analyses, 2);

  notifier->redo();
  EXPECT_EQ(notifier->state().text(), "あい。いう。");
  EXPECT_EQ(notifier->state().diffInternalTuning().sentenceList().size(), 2u);
  EXPECT_EQ(notifier->history().redoHistory().size(), 0u);
  EXPECT_EQ(notifier->history().undoHistory().size(), 1u);
}

TEST(TextBlockHistoryTest, UndoOfATuningEditKeepsTheFieldsCaret) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あいう。");
  // The snapshot taken next has the same text as the field, so undoing the slider edit must leave
  // the caret at offset 2.
  notifier->state().controller()->setSelection(TextSelection::collapsed(2));
  notifier->saveHistory();
  notifier->setSliderParameter(volume(0.3));
  notifier->undo();
  EXPECT_EQ(notifier->state().controller()->selection(), TextSelection::collapsed(2));
}

TEST(TextBlockHistoryTest, UndoAndRedoAlternateWithoutBoundAndNeitherListGrows) {
  TextBlocksWorld world(4);
  auto notifier = world.addBlock("あ。");
  notifier->saveHistory();
  notifier->setSliderParameter(volume(1));
  // Undo moves the current state to the redo list as it takes the entry, and redo does the
  // reverse, so a single entry travels to and fro. The limit of 4 leaves room for extra entries to
  // show up in the final sizes.
  for (int i = 0; i < 50; ++i) {
    notifier->undo();
    EXPECT_EQ(notifier->state().diffSliderParameter().volume(), 0);
    notifier->redo();
    EXPECT_EQ(notifier->state().diffSliderParameter().volume(), 1);
  }
  EXPECT_EQ(notifier->history().undoHistory().size(), 1u);
  EXPECT_EQ(notifier->history().redoHistory().size(), 0u);
}

// The start position survives only if the shown sentence exists in the restored tuning and the
// position is below its phrase count; otherwise it becomes 0. With 3 phrases the positions are 0
// to 2, so 3 is already outside.
struct StartCase {
  const char* name;
  int restoredSentences;
  int restoredPhrases;
  int shownSentence;
  int startPosition;
  int expectedStart;
};

class PlaybackStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(PlaybackStartTest, UndoKeepsThePlaybackStartInsideTheRestoredTuning) {
  const StartCase& c = GetParam();
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  notifier->setTuning(test::makeTuning(c.restoredSentences, c.restoredPhrases));
  notifier->saveHistory();
  // Five sentences of six phrases hold every index and position in the cases, so each start is
  // valid until the undo shrinks the tuning.
  notifier->setTuning(test::makeTuning(5, 6));
  world.pane.sentenceIndex = c.shownSentence;
  world.pane.startPosition = c.startPosition;
  notifier->undo();
  EXPECT_EQ(world.pane.startPosition, c.expectedStart);
  EXPECT_GT(world.pane.rebuilds, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaybackStartTest,
                         ::testing::Values(StartCase{"noSentences", 0, 0, 0, 2, 0},
                                           StartCase{"sentencePastTheEnd", 2, 4, 3, 1, 0},
                                           StartCase{"phrasePastTheEnd", 1, 3, 0, 4, 0},
                                           StartCase{"phraseAtTheEnd", 1, 3, 0, 3, 0},
                                           StartCase{"inside", 2, 3, 1, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextBlockHistoryTest, RedoKeepsThePlaybackStartInsideTheRestoredTuning) {
  TextBlocksWorld world;
  auto notifier = world.addBlock("あ。");
  notifier->setTuning(test::makeTuning(1, 2));
  notifier->saveHistory();
  notifier->setTuning(test::makeTuning(3, 6));
  notifier->undo();
  // The undo above has already checked the position against the shorter tuning, so both values are
  // set afresh to test the redo by itself.
  world.pane.sentenceIndex = 0;
  world.pane.startPosition = 5;
  notifier->redo();  // back to 3 sentences of 6 phrases: 5 is inside
  EXPECT_EQ(world.pane.startPosition, 5);
  notifier->undo();  // 1 sentence of 2 phrases: 5 is outside
  EXPECT_EQ(world.pane.startPosition, 0);
}

}  // namespace
}  // namespace tavrin
