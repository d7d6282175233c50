/*
 * Runs block operations on a fake controller world and checks what each one leaves behind: the
 * texts, the focused block, its caret, the saved mark and the busy flag. A test fills the world,
 * starts an operation, then moves the fake clock and draws a frame by hand, because the focus
 * arrives only in a frame and, for a delete, only after a wait. Closing the fake engine's gate
 * holds a split at its await, which lets the tests change the project or start other operations
 * meanwhile. Parameterized suites cover the normal results, failed splits, splits overtaken by an
 * opened project, and refused operations; single tests cover the details of individual operations.
 */
#include "text_blocks/text_block_operations.h"

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "support/started_task.h"
#include "text_block_controller_world.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using test::ControllerWorld;
using test::StartedTask;

// Stands for a focused key that is not in the store, so a focus still pointing at a removed block
// would also be read as no focus.
constexpr int noFocus = -1;
// Has two uses. Beside noFocus it is a filler that is not compared; beside a real focus index it
// is the expected selection offset, meaning the field has the focus but no caret was placed in it,
// as after addNewItemUnderThis.
constexpr int noCaret = -1;

// One operation over a small block list, and what it must leave: the texts in order, the block
// whose field gets the focus (after the delay and the next frame), its caret, and the saved mark.
struct OperationCase {
  // Becomes the suffix of the generated test name, so it must be unique within the suite and hold
  // only letters, digits and underscores.
  const char* name;
  std::vector<std::string> texts;
  // May return while a task it started is still waiting; the test body then supplies the time and
  // the frame that the task needs.
  std::function<void(ControllerWorld&)> act;
  std::vector<std::string> expectedTexts;
  int expectedFocus;
  int expectedCaret;
  // The world starts with the mark set, so true means that the operation left it alone. A case can
  // end with unchanged texts and still expect false: splitting a block of blanks on newlines keeps
  // its text but clears the mark.
  bool expectedSaved;
};

class BlockOperationTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(BlockOperationTest, LeavesTheBlocksTheFocusAndTheSavedMark) {
  const OperationCase& c = GetParam();
  ControllerWorld world;
  world.addBlocks(c.texts);

  c.act(world);
  // The clock goes first and the frame second: a delete asks for the focus only after its 500 ms
  // wait, so a frame drawn before that would find nothing to apply.
  world.clock.advance(500ms);
  world.frames.draw();

  ASSERT_TRUE(world.allTasksDone());
  EXPECT_EQ(world.texts(), c.expectedTexts);
  // Cases name blocks by position while the world records the focused key, so the key is looked up
  // in the current order. Positions shift with each insertion or removal, and keys do not.
  const auto& keys = world.store.keys();
  const auto focused = std::find(keys.begin(), keys.end(), world.focusedKey);
  const int focusIndex = focused == keys.end() ? noFocus : static_cast<int>(focused - keys.begin());
  EXPECT_EQ(focusIndex, c.expectedFocus);
  if (focusIndex != noFocus) {
    EXPECT_EQ(world.store.blockOf(world.focusedKey).controller()->selection().baseOffset, c.expectedCaret);
  }
  EXPECT_EQ(world.project.saved, c.expectedSaved);
  // Checked for failing operations as well as successful ones, since a flag left set would make
  // the controller refuse the operations that follow.
  EXPECT_FALSE(world.controller.isProcessing());
}

// Places a caret without a selected range. The index is a position in the current list and is
// turned into a key here, so it must name an existing block.
void setCaret(ControllerWorld& world, int index, int caret) {
  world.store.blockOf(world.store.keys()[index]).controller()->setSelection(TextSelection::collapsed(caret));
}

// Expected focus positions refer to the list after the operation. Splitting block 1 of X, 一。二。, Y
// gives four blocks and focuses position 2, the second piece. Deleting block 1 of A, B, C also
// focuses position 1, which is now C, with the caret at 0. Deleting the last block of A, BB, C has
// no successor to focus, so BB gets the caret at its end, offset 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockOperationTest,
    ::testing::Values(OperationCase{"reorderFirstToSecond",
                                    {"A", "B", "C"},
                                    [](auto& w) { w.controller.operations().reorder(0, 1); },
                                    {"B", "A", "C"},
                                    noFocus,
                                    noCaret,
                                    false},
                      OperationCase{"reorderLastToFirst",
                                    {"A", "B", "C"},
                                    [](auto& w) { w.controller.operations().reorder(2, 0); },
                                    {"C", "A", "B"},
                                    noFocus,
                                    noCaret,
                                    false},
                      OperationCase{"splitOnEosTwoSentences",
                                    {"X", "一。二。", "Y"},
                                    [](auto& w) {
                                      // splitOnEos yields a bool, so a coroutine without a result
                                      // wraps it for start. The operations come in as a parameter
                                      // and not as a capture: the lambda object dies at the end of
                                      // this statement, and a suspended coroutine would then read
                                      // captures through a dead object.
                                      w.start([](auto& ops) -> QCoro::Task<void> {
                                        co_await ops.splitOnEos(1);
                                      }(w.controller.operations()));
                                    },
                                    {"X", "一。", "二。", "Y"},
                                    2,
                                    0,
                                    false},
                      OperationCase{"splitOnEosEngineFails",
                                    {"一。二。"},
                                    [](auto& w) {
                                      // Must be set before the split starts, because with the gate
                                      // open the engine is asked during the start call itself.
                                      w.engine.failSplit = true;
                                      w.start([](auto& ops) -> QCoro::Task<void> {
                                        co_await ops.splitOnEos(0);
                                      }(w.controller.operations()));
                                    },
                                    {"一。二。"},
                                    noFocus,
                                    noCaret,
                                    true},
                      OperationCase{"splitOnNewlineBlankLineAndCrLf",
                                    {"あ\n\nい\r\nう"},
                                    [](auto& w) { w.start(w.controller.operations().splitOnNewline(0)); },
                                    {"あ", "い", "う"},
                                    0,
                                    0,
                                    false},
                      OperationCase{"splitOnNewlineOnlyBlanksKeepsTheText",
                                    {"A", " \n\t"},
                                    [](auto& w) { w.start(w.controller.operations().splitOnNewline(1)); },
                                    {"A", " \n\t"},
                                    1,
                                    0,
                                    false},
                      OperationCase{"splitOnCursorPositionAtStart",
                                    {"abc"},
                                    [](auto& w) {
                                      // Caret 0 in "abc" is a valid place to cut: the left piece
                                      // is empty and is kept, whereas the split on newlines drops
                                      // blank pieces. A block whose caret was never set is left
                                      // whole instead.
                                      setCaret(w, 0, 0);
                                      w.start(w.controller.operations().splitOnCursorPosition(0));
                                    },
                                    {"", "abc"},
                                    1,
                                    0,
                                    false},
                      OperationCase{"splitOnCursorPositionInside",
                                    {"Z", "abcd"},
                                    [](auto& w) {
                                      // Offset 2 cuts "abcd" into "ab" and "cd". The block sits at
                                      // position 1, so the second piece lands at position 2 and
                                      // takes the focus with its caret at the start.
                                      setCaret(w, 1, 2);
                                      w.start(w.controller.operations().splitOnCursorPosition(1));
                                    },
                                    {"Z", "ab", "cd"},
                                    2,
                                    0,
                                    false},
                      OperationCase{"splitOnCursorPositionWithoutCaret",
                                    {"abcd"},
                                    [](auto& w) { w.start(w.controller.operations().splitOnCursorPosition(0)); },
                                    {"abcd"},
                                    noFocus,
                                    noCaret,
                                    true},
                      OperationCase{"deleteMiddle",
                                    {"A", "B", "C"},
                                    [](auto& w) { w.start(w.controller.operations().deleteItem(1)); },
                                    {"A", "C"},
                                    1,
                                    0,
                                    false},
                      OperationCase{"deleteLastPutsTheCaretAtTheEndOfTheNewLast",
                                    {"A", "BB", "C"},
                                    [](auto& w) { w.start(w.controller.operations().deleteItem(2)); },
                                    {"A", "BB"},
                                    1,
                                    2,
                                    false},
                      OperationCase{"deleteTheOnlyBlock",
                                    {"A"},
                                    [](auto& w) { w.start(w.controller.operations().deleteItem(0)); },
                                    {},
                                    noFocus,
                                    noCaret,
                                    false},
                      OperationCase{"copyAloneChangesNothing",
                                    {"A", "B"},
                                    [](auto& w) { w.controller.operations().copy(0); },
                                    {"A", "B"},
                                    noFocus,
                                    noCaret,
                                    true},
                      OperationCase{"copyThenPasteDuplicates",
                                    {"A", "B"},
                                    [](auto& w) {
                                      // Both calls use position 0: the copy reads that block and
                                      // the paste inserts below it, so the duplicate is at
                                      // position 1 and B moves to 2. The copy alone would leave
                                      // the saved mark set; the paste clears it.
                                      w.controller.operations().copy(0);
                                      w.controller.operations().paste(0);
                                    },
                                    {"A", "A", "B"},
                                    1,
                                    0,
                                    false},
                      OperationCase{"addNewItemUnderThis",
                                    {"A", "B"},
                                    [](auto& w) { w.controller.operations().addNewItemUnderThis(0); },
                                    {"A", "", "B"},
                                    1,
                                    noCaret,
                                    false},
                      OperationCase{"addByCharacter",
                                    {"A"},
                                    [](auto& w) { w.controller.operations().addByCharacter("bob"); },
                                    {"A", ""},
                                    1,
                                    noCaret,
                                    false},
                      OperationCase{"bondWithNextItem",
                                    {"abc", "de", "f"},
                                    [](auto& w) { w.controller.operations().bondWithNextItem(0); },
                                    {"abcde", "f"},
                                    0,
                                    3,
                                    false},
                      OperationCase{"bondWithPreviousItem",
                                    {"f", "abc", "de"},
                                    [](auto& w) { w.controller.operations().bondWithPreviousItem(2); },
                                    {"f", "abcde"},
                                    1,
                                    3,
                                    false},
                      OperationCase{"bondWithNextItemOnTheLastBlockFails",
                                    {"abc"},
                                    [](auto& w) { w.controller.operations().bondWithNextItem(0); },
                                    {"abc"},
                                    noFocus,
                                    noCaret,
                                    true},
                      OperationCase{"changeCharacter",
                                    {"A", "B"},
                                    [](auto& w) { w.controller.operations().changeCharacter(1, "bob"); },
                                    {"A", "B"},
                                    1,
                                    noCaret,
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// No value here is zero, so both a reset and a lost value show up in a comparison, including the
// weight inside the style entry.
SerifSliderParameter nonZeroSlider() {
  return SerifSliderParameter(0.3, -0.2, 0.1, 0.4, {{"happy", SerifStyle("Happy", 0.5)}});
}

// How the engine answers a split that cannot be done.
struct FailedSplitCase {
  const char* name;
  // Runs after the block has its sliders and tuning and before the split starts, and touches
  // nothing but the engine.
  std::function<void(test::FakeTextBlockEngine&)> arrange;
};

class SplitOnEosFailureTest : public ::testing::TestWithParam<FailedSplitCase> {};

// Guards against the split at sentence ends resetting the block's sliders and replacing its tuning
// before the engine had cut the text, so that a failed split lost the user's tuning without an
// undo entry.
TEST_P(SplitOnEosFailureTest, LeavesTheBlockExactlyAsItWas) {
  ControllerWorld world;
  world.addBlocks({"一。二。"});
  // Kept to compare identity later: finding the same notifier under the first key shows that the
  // block was not swapped for an equal new one.
  const auto notifier = world.store.notifierOf(world.store.keys()[0]);
  notifier->setSliderParameter(nonZeroSlider());
  notifier->setTuning(test::makeTuning(2, 1));
  // Taken after the sliders and tuning are set, so the comparison at the end reveals a reset of
  // either.
  const TextBlock before = notifier->state();
  GetParam().arrange(world.engine);

  // The gate is open, so the task runs to its end here without the clock or a frame. StartedTask
  // keeps the bool for the checks below.
  StartedTask<bool> split(world.controller.operations().splitOnEos(0));

  ASSERT_TRUE(split.done());
  EXPECT_FALSE(split.result());
  EXPECT_EQ(world.store.keys().size(), 1u);
  EXPECT_EQ(world.store.notifierOf(world.store.keys()[0]), notifier);
  EXPECT_EQ(notifier->state(), before);
  // A split without usable pieces has to stop before it asks for the analysis of any text.
  EXPECT_EQ(world.engine.analyses, 0);
  EXPECT_FALSE(world.controller.isProcessing());
}

// The three cases fail at different points: the engine gives an error, it answers with no pieces,
// or it answers with pieces of which none is left once the blank ones are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitOnEosFailureTest,
    ::testing::Values(FailedSplitCase{"engineFails", [](auto& engine) { engine.failSplit = true; }},
                      FailedSplitCase{"noSentence",
                                      [](auto& engine) { engine.splitAnswer = std::vector<std::string>{}; }},
                      FailedSplitCase{"onlyBlankPieces",
                                      [](auto& engine) {
                                        // U+3000 is the ideographic space, so the blank check has
                                        // to know more than ASCII whitespace.
                                        engine.splitAnswer = std::vector<std::string>{" ", "\u3000"};
                                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards against the split reporting failure after it had replaced the block: with one piece at
// the end of the list there is no block after it, so the focus goes to the piece itself.
TEST(SplitOnEosTest, OnePieceAtTheEndReportsSuccessAndFocusesThePiece) {
  ControllerWorld world;
  world.addBlocks({"A", "一。"});
  // Read before the split because the replaced block's key leaves the store. The text stays the
  // same, so the missing key is what proves that the piece is a new block.
  const int splitKey = world.store.keys()[1];

  StartedTask<bool> split(world.controller.operations().splitOnEos(1));
  // A frame is enough here. Unlike a delete, this split does not wait on the clock before it asks
  // for the focus.
  world.frames.draw();

  ASSERT_TRUE(split.done());
  EXPECT_TRUE(split.result());
  EXPECT_EQ(world.texts(), (std::vector<std::string>{"A", "一。"}));
  EXPECT_FALSE(world.store.contains(splitKey));
  EXPECT_EQ(world.focusedKey, world.store.keys()[1]);
  EXPECT_FALSE(world.project.saved);
  // Failures are caught and logged, so an error raised after the replacement could otherwise stay
  // hidden behind the correct texts.
  EXPECT_FALSE(world.log.containsText("Exception occurred"));
}

TEST(SplitOnEosTest, PiecesTakeTheCharacterZeroSlidersWithTheSameStylesAndNoTuning) {
  ControllerWorld world;
  world.addBlocks({"一。二。"});
  const auto notifier = world.store.notifierOf(world.store.keys()[0]);
  notifier->setSliderParameter(nonZeroSlider());
  notifier->setTuning(test::makeTuning(2, 1));

  StartedTask<bool> split(world.controller.operations().splitOnEos(0));

  ASSERT_TRUE(split.result());
  // A reset keeps the style's key and name and sets only its weight to zero; an empty style map
  // would not compare equal.
  const SerifSliderParameter zero(0.0, 0.0, 0.0, 0.0, {{"happy", SerifStyle("Happy", 0.0)}});
  for (const TextBlock& block : world.store.itemList()) {
    EXPECT_EQ(block.characterKey(), "alice");
    EXPECT_EQ(block.diffSliderParameter(), zero);
    EXPECT_TRUE(block.diffInternalTuning().sentenceList().empty());
    EXPECT_TRUE(block.writeOutCheckBoxStatus());
  }
  // The engine receives the whole text of the block in a single request.
  EXPECT_EQ(world.engine.splitTexts, std::vector<std::string>{"一。二。"});
}

// A split that waits for the engine while a project is opened: the opening replaces every block and
// numbers the new ones from 0 again, so the new project has a block under the old block's key and
// index.
struct SplitDuringOpenCase {
  const char* name;
  // Has to leave the split waiting at the engine; the test asserts the busy flag right after the
  // call.
  std::function<void(ControllerWorld&)> start;
};

class SplitDuringOpenTest : public ::testing::TestWithParam<SplitDuringOpenCase> {};

// Guards against a split going on with the block's index and key after the await: the old block's
// pieces landed in the new project and the new project's block at that index was deleted.
TEST_P(SplitDuringOpenTest, LeavesTheNewProjectUntouched) {
  ControllerWorld world;
  // The block at position 1 holds both a sentence end and a newline, so the same text gives each
  // of the three splits something to cut.
  world.addBlocks({"old zero", "old one。\nold two。"});
  // Only the split at the cursor needs this. Offset 4 lies after "old ", inside the text, so that
  // split gets as far as the engine and does not stop for want of a caret.
  setCaret(world, 1, 4);
  // Closed before the split starts; with an open gate the split would finish before the new
  // project arrives and the test would prove nothing.
  world.engine.closeGate();
  GetParam().start(world);
  ASSERT_TRUE(world.controller.isProcessing());

  // What opening a project does to the blocks: the old ones go, then the new ones come.
  world.store.keyList().init({});
  // Each new block gets its own text controller and focus node, and a character other than the old
  // blocks' "alice", so old and new blocks are told apart by more than their text.
  const auto newBlock = [](const std::string& text) {
    return TextBlock("bob", std::make_shared<TextEditingController>(text), TuningData(), SerifSliderParameter(),
                     std::make_shared<FocusNode>(), std::string());
  };
  world.store.keyList().init({newBlock("NEW A"), newBlock("NEW B"), newBlock("NEW C")});
  // Copied and not bound by reference, since a reference would follow the very changes that the
  // comparison is meant to find.
  const std::vector<int> keysBefore = world.store.keys();
  const std::vector<TextBlock> itemsBefore = world.store.itemList();
  // Set after the new blocks are in place, so a false value at the end can come only from the
  // resumed split.
  world.project.saved = true;

  // The split resumes only now, when its old index and key both match a block of the new project.
  // A check that such a block merely exists would therefore pass; the split has to notice that the
  // block is a different one.
  world.engine.openGate();
  // Gives a stale split the time and the frame in which a late effect would appear.
  world.clock.advance(500ms);
  world.frames.draw();

  EXPECT_TRUE(world.allTasksDone());
  EXPECT_EQ(world.texts(), (std::vector<std::string>{"NEW A", "NEW B", "NEW C"}));
  EXPECT_EQ(world.store.keys(), keysBefore);
  EXPECT_EQ(world.store.itemList(), itemsBefore);
  EXPECT_TRUE(world.project.saved);
  EXPECT_FALSE(world.controller.isProcessing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitDuringOpenTest,
    ::testing::Values(
        SplitDuringOpenCase{"splitOnEos",
                            [](auto& w) {
                              w.start([](auto& ops) -> QCoro::Task<void> {
                                co_await ops.splitOnEos(1);
                              }(w.controller.operations()));
                            }},
        SplitDuringOpenCase{"splitOnNewline", [](auto& w) { w.start(w.controller.operations().splitOnNewline(1)); }},
        SplitDuringOpenCase{"splitOnCursorPosition",
                            [](auto& w) { w.start(w.controller.operations().splitOnCursorPosition(1)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every operation, started while block-select mode is on or while a split waits for the engine,
// must do nothing.
struct RefusalCase {
  const char* name;
  std::function<void(ControllerWorld&)> act;
};

class RefusedOperationTest : public ::testing::TestWithParam<RefusalCase> {};

// The arguments are all valid for the two blocks "a\nb" and "c", so the operations would have work
// to do if they were not refused. splitOnEos is not listed because both test bodies start it
// themselves: one to see it refused, the other as the running split.
std::vector<RefusalCase> refusalCases() {
  return {
      {"reorder", [](auto& w) { w.controller.operations().reorder(0, 1); }},
      {"splitOnNewline", [](auto& w) { w.start(w.controller.operations().splitOnNewline(0)); }},
      {"splitOnCursorPosition",
       [](auto& w) {
         // Without a caret this split leaves the block alone anyway, and the case would pass
         // without any refusal. Moving the caret does not count as a change when the items are
         // compared.
         setCaret(w, 0, 1);
         w.start(w.controller.operations().splitOnCursorPosition(0));
       }},
      {"delete", [](auto& w) { w.start(w.controller.operations().deleteItem(0)); }},
      {"paste", [](auto& w) { w.controller.operations().paste(0); }},
      {"addNewItemUnderThis", [](auto& w) { w.controller.operations().addNewItemUnderThis(0); }},
      {"addByCharacter", [](auto& w) { w.controller.operations().addByCharacter("bob"); }},
      {"bondWithNextItem", [](auto& w) { w.controller.operations().bondWithNextItem(0); }},
      {"bondWithPreviousItem", [](auto& w) { w.controller.operations().bondWithPreviousItem(1); }},
      {"changeCharacter", [](auto& w) { w.controller.operations().changeCharacter(0, "bob"); }},
  };
}

TEST_P(RefusedOperationTest, DoesNothingInBlockSelectMode) {
  ControllerWorld world;
  world.addBlocks({"a\nb", "c"});
  world.controller.blockSelect().enter();
  const auto itemsBefore = world.store.itemList();

  GetParam().act(world);
  // Tried after each listed operation, so splitOnEos is covered too; its refusal shows as a false
  // result.
  StartedTask<bool> split(world.controller.operations().splitOnEos(0));
  world.clock.advance(500ms);
  world.frames.draw();

  EXPECT_EQ(world.store.itemList(), itemsBefore);
  EXPECT_FALSE(split.result());
  EXPECT_TRUE(world.project.saved);
  EXPECT_EQ(world.focusedKey, -1);
  EXPECT_EQ(world.engine.analyses, 0);
}

TEST_P(RefusedOperationTest, DoesNothingWhileASplitWaitsForTheEngine) {
  ControllerWorld world;
  world.addBlocks({"a\nb", "c"});
  world.engine.closeGate();
  // Block "c" is split while the gate is closed, so the task stays suspended and the controller
  // stays busy.
  StartedTask<bool> running(world.controller.operations().splitOnEos(1));
  // Taken while the split is already waiting, so a later difference would come from the operation
  // under test.
  const auto itemsBefore = world.store.itemList();

  GetParam().act(world);
  // Time passes but the gate stays shut, so delayed effects get their chance while the split is
  // still unfinished.
  world.clock.advance(500ms);

  EXPECT_EQ(world.store.itemList(), itemsBefore);
  EXPECT_TRUE(world.project.saved);
  world.engine.openGate();
  // The refused operation must not disturb the running split, which now completes. "c" is a single
  // piece, so the texts come out as they went in.
  ASSERT_TRUE(running.result());
  world.frames.draw();
  EXPECT_EQ(world.texts(), (std::vector<std::string>{"a\nb", "c"}));
  EXPECT_FALSE(world.controller.isProcessing());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedOperationTest, ::testing::ValuesIn(refusalCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeleteTest, HoldsTheBusyFlagThroughTheWaitAndFocusesTheNextBlockAfterIt) {
  ControllerWorld world;
  world.addBlocks({"A", "B", "C"});
  // Read before the delete: C moves from position 2 to position 1, but its key stays the same.
  const int nextKey = world.store.keys()[2];
  world.start(world.controller.operations().deleteItem(1));

  world.clock.advance(499ms);
  // Drawn one millisecond before the wait ends, which shows that the focus is held back by the
  // wait and not by a missing frame.
  world.frames.draw();
  EXPECT_EQ(world.focusedKey, -1);
  world.controller.operations().reorder(0, 1);  // refused: the delete still runs
  // B is gone at once, before the wait is over. An accepted reorder would have given C, A.
  EXPECT_EQ(world.texts(), (std::vector<std::string>{"A", "C"}));

  world.clock.advance(1ms);
  world.frames.draw();
  EXPECT_EQ(world.focusedKey, nextKey);
  EXPECT_TRUE(world.allTasksDone());
  EXPECT_FALSE(world.controller.isProcessing());
}

TEST(DeleteTest, ReleasesTheFocusNodeOfTheDeletedBlock) {
  ControllerWorld world;
  world.addBlocks({"A", "B"});
  // This shared pointer keeps the node alive after its block is gone, so its state can still be
  // asked.
  const auto focus = world.store.blockOf(world.store.keys()[0]).focusNode();

  world.start(world.controller.operations().deleteItem(0));

  // Checked without moving the clock: the node is released with the removal, not after the focus
  // wait.
  EXPECT_TRUE(focus->isReleased());
  // The delete ends after its focus wait; a run left waiting would outlive the test.
  world.clock.advance(500ms);
  EXPECT_TRUE(world.allTasksDone());
}

TEST(CopyPasteTest, PastedBlockCarriesTuningAndSlidersWithAFreshTickAndNoHistory) {
  ControllerWorld world;
  world.addBlocks({"あい。"});
  const auto source = world.store.notifierOf(world.store.keys()[0]);
  source->setSliderParameter(nonZeroSlider());
  source->setTuning(test::makeTuning(1, 2));
  // The tick is cleared and a history entry is stored so that both differ from what a pasted block
  // gets: ticked, with an empty undo history.
  source->setWriteOutCheckBoxStatus(false);
  source->saveHistory();

  world.controller.operations().copy(0);
  // Edits the source between copy and paste. The paste still gives the first text, so the copy
  // holds the text itself and not the source's live controller.
  source->state().controller()->setText(std::string("changed after the copy"));
  world.controller.operations().paste(0);

  ASSERT_EQ(world.store.keys().size(), 2u);
  const auto pasted = world.store.notifierOf(world.store.keys()[1]);
  EXPECT_EQ(pasted->state().text(), "あい。");
  EXPECT_EQ(pasted->state().characterKey(), "alice");
  EXPECT_EQ(pasted->state().diffSliderParameter(), nonZeroSlider());
  EXPECT_EQ(pasted->state().diffInternalTuning(), test::makeTuning(1, 2));
  EXPECT_TRUE(pasted->state().writeOutCheckBoxStatus());
  EXPECT_TRUE(pasted->history().undoHistory().empty());
  EXPECT_NE(pasted->state().focusNode(), source->state().focusNode());
  // Pasting does not use up the copy; the flag stays set.
  EXPECT_TRUE(world.controller.isCopiedProvider().get());
}

TEST(ChangeCharacterTest, SameCharacterStillEmptiesTheHistories) {
  ControllerWorld world;
  world.addBlocks({"A"});
  const auto notifier = world.store.notifierOf(world.store.keys()[0]);
  // Stores an entry first, as the check for an empty history would otherwise hold from the start.
  notifier->saveHistory("older");

  world.controller.operations().changeCharacter(0, "alice");

  EXPECT_TRUE(notifier->history().undoHistory().empty());
  EXPECT_TRUE(world.log.containsText("before: alice\nafter: alice"));
}

TEST(ReorderTest, SelectsTheNewIndex) {
  ControllerWorld world;
  world.addBlocks({"A", "B", "C"});

  // The second argument is the position the block ends up at: moving A from 0 to 1 gives B, A, C.
  // Position 1 therefore holds the moved block, and the selected index and key both follow it.
  world.controller.operations().reorder(0, 1);

  EXPECT_EQ(world.controller.selectedIndexProvider().get(), 1);
  EXPECT_EQ(world.controller.selectedKeyProvider().get(), world.store.keys()[1]);
}

TEST(OperationFailureTest, IsLoggedWithTheOperationNameAndFreesTheBusyFlag) {
  ControllerWorld world;
  world.addBlocks({"A"});

  // Position 3 is outside a list of one block, and block 0 has no predecessor to bond with. The
  // second call gets to log its own error only because the failed delete has already given the
  // busy flag back.
  world.start(world.controller.operations().deleteItem(3));
  world.controller.operations().bondWithPreviousItem(0);

  EXPECT_TRUE(world.log.containsText("Exception occurred in TextBlockController.delete #0: "));
  EXPECT_TRUE(world.log.containsText("Exception occurred in TextBlockController.bondWithPreviousItem #0: "));
  EXPECT_FALSE(world.controller.isProcessing());
  EXPECT_EQ(world.texts(), std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace tavrin
