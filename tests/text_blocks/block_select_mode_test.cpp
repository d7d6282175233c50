#include "text_blocks/block_select_mode.h"

#include <gtest/gtest.h>

#include "text_block_controller_world.h"

namespace tavrin {
namespace {

using test::ControllerWorld;
using test::StartedTask;

std::vector<bool> ticks(const ControllerWorld& world) {
  std::vector<bool> result;
  for (const auto& block : world.store.itemList()) result.push_back(block.writeOutCheckBoxStatus());
  return result;
}

TEST(BlockSelectModeTest, EnteringSwitchesTheOtherPanesOffAndCancelSwitchesThemOn) {
  ControllerWorld world;
  world.addBlocks({"A", "B"});
  world.controller.blockSelect().onTapDownTextBlockInBlockSelectMode(0);  // outside the mode: nothing
  EXPECT_EQ(ticks(world), (std::vector<bool>{true, true}));

  world.controller.blockSelect().enter();
  EXPECT_TRUE(world.controller.isBlockSelectMode());
  EXPECT_FALSE(world.panes.othersEnabled);
  world.controller.blockSelect().onTapDownTextBlockInBlockSelectMode(0);

  world.controller.blockSelect().onPressedCancelButtonInBlockSelectMode();
  EXPECT_FALSE(world.controller.isBlockSelectMode());
  EXPECT_TRUE(world.panes.othersEnabled);
  EXPECT_EQ(ticks(world), (std::vector<bool>{false, true}));  // the ticks stay

  world.controller.blockSelect().enter();
  EXPECT_EQ(ticks(world), (std::vector<bool>{false, true}));
}

TEST(BlockSelectModeTest, EnteringWithNoBlocksOrWhileASplitRunsChangesNothing) {
  ControllerWorld world;
  world.controller.blockSelect().enter();
  EXPECT_FALSE(world.controller.isBlockSelectMode());

  world.addBlocks({"一。二。"});
  world.engine.closeGate();
  StartedTask<bool> split(world.controller.operations().splitOnEos(0));
  world.controller.blockSelect().enter();
  EXPECT_FALSE(world.controller.isBlockSelectMode());
  EXPECT_TRUE(world.panes.othersEnabled);

  world.engine.openGate();
  ASSERT_TRUE(split.result());
}

TEST(BlockSelectModeTest, UntickingEveryBlockDisablesTheWriteOutButLeavesTheSelectAllState) {
  ControllerWorld world;
  world.addBlocks({"A", "B", "C"});
  world.controller.blockSelect().enter();
  auto& mode = world.controller.blockSelect();

  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(world.controller.isBlockSelectModeExportButtonEnabled()) << i;
    mode.onTapDownTextBlockInBlockSelectMode(i);
  }

  EXPECT_FALSE(world.controller.isBlockSelectModeExportButtonEnabled());
  EXPECT_TRUE(world.controller.isBlockSelectModeAllChecked());
  mode.onTapDownTextBlockInBlockSelectMode(1);
  EXPECT_TRUE(world.controller.isBlockSelectModeExportButtonEnabled());
}

// The state before a press of select-all, and what the press gives every block.
struct SelectAllCase {
  const char* name;
  std::vector<bool> before;
  bool expectedTick;
};

class SelectAllTest : public ::testing::TestWithParam<SelectAllCase> {};

TEST_P(SelectAllTest, TicksAllUnlessAllAreTicked) {
  const SelectAllCase& c = GetParam();
  ControllerWorld world;
  for (std::size_t i = 0; i < c.before.size(); ++i) world.addBlock("block");
  world.controller.blockSelect().enter();
  for (std::size_t i = 0; i < c.before.size(); ++i) {
    world.store.notifierOf(world.store.keys()[i])->setWriteOutCheckBoxStatus(c.before[i]);
  }
  bool rebuilt = false;
  world.controller.rebuildTextEditorMain = [&] { rebuilt = true; };

  world.controller.blockSelect().onPressedBlockSelectModeSelectAllButton();

  EXPECT_EQ(ticks(world), std::vector<bool>(c.before.size(), c.expectedTick));
  EXPECT_EQ(world.controller.isBlockSelectModeAllChecked(), c.expectedTick);
  EXPECT_EQ(world.controller.isBlockSelectModeExportButtonEnabled(), c.expectedTick && !c.before.empty());
  EXPECT_TRUE(rebuilt);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectAllTest,
                         ::testing::Values(SelectAllCase{"allTicked", {true, true, true}, false},
                                           SelectAllCase{"mixed", {true, false, true}, true},
                                           SelectAllCase{"noneTicked", {false, false}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectAllTest, TwoPressesFromAMixedStateTickAllThenUntickAll) {
  ControllerWorld world;
  world.addBlocks({"A", "B"});
  world.controller.blockSelect().enter();
  world.controller.blockSelect().onTapDownTextBlockInBlockSelectMode(0);

  world.controller.blockSelect().onPressedBlockSelectModeSelectAllButton();
  EXPECT_EQ(ticks(world), (std::vector<bool>{true, true}));
  world.controller.blockSelect().onPressedBlockSelectModeSelectAllButton();
  EXPECT_EQ(ticks(world), (std::vector<bool>{false, false}));
  EXPECT_FALSE(world.controller.isBlockSelectModeExportButtonEnabled());
  EXPECT_FALSE(world.controller.isBlockSelectModeAllChecked());
}

TEST(WriteOutTest, ExportsTheTickedBlocksInOrderThenLeavesTheMode) {
  ControllerWorld world;
  world.addBlocks({"A", "B", "C"});
  world.controller.blockSelect().enter();
  world.controller.blockSelect().onTapDownTextBlockInBlockSelectMode(1);
  world.exporter.gate.isOpen = false;

  world.start(world.controller.blockSelect().onPressedWriteOutButtonInBlockSelectMode());
  // While the export runs the mode stays on and the other panes off.
  EXPECT_TRUE(world.controller.isBlockSelectMode());
  EXPECT_FALSE(world.panes.othersEnabled);
  world.exporter.gate.open();

  ASSERT_EQ(world.exporter.calls.size(), 1u);
  EXPECT_EQ(world.exporter.calls[0].keys, (std::vector<int>{world.store.keys()[0], world.store.keys()[2]}));
  EXPECT_TRUE(world.allTasksDone());
  EXPECT_FALSE(world.controller.isBlockSelectMode());
  EXPECT_TRUE(world.panes.othersEnabled);
  EXPECT_FALSE(world.commandBusy.isBusy());
}

TEST(WriteOutTest, StopsThePlaybackBeforeTheExportBegins) {
  ControllerWorld world;
  world.addBlocks({"A"});
  world.controller.blockSelect().enter();
  world.playback.playing = true;
  world.playback.stopGate.isOpen = false;

  world.start(world.controller.blockSelect().onPressedWriteOutButtonInBlockSelectMode());
  EXPECT_TRUE(world.exporter.calls.empty());
  world.playback.stopGate.open();

  ASSERT_EQ(world.exporter.calls.size(), 1u);
  EXPECT_FALSE(world.exporter.calls[0].playing);
}

// Guards against the write-out exporting without the command busy flag: a playback or a second
// export started meanwhile would synthesise into the files being written.
TEST(WriteOutTest, HoldsTheCommandBusyFlagForTheWholeExport) {
  ControllerWorld world;
  world.addBlocks({"A", "B"});
  world.controller.blockSelect().enter();
  world.exporter.gate.isOpen = false;

  world.start(world.controller.blockSelect().onPressedWriteOutButtonInBlockSelectMode());
  ASSERT_EQ(world.exporter.calls.size(), 1u);
  EXPECT_TRUE(world.exporter.calls[0].commandBusy);
  EXPECT_FALSE(world.commandBusy.tryTake().has_value());  // a playback command is refused now
  world.start(world.controller.blockSelect().onPressedWriteOutButtonInBlockSelectMode());
  EXPECT_EQ(world.exporter.calls.size(), 1u);  // and so is a second write-out

  world.exporter.gate.open();
  EXPECT_TRUE(world.allTasksDone());
  EXPECT_FALSE(world.commandBusy.isBusy());
}

TEST(WriteOutTest, IsRefusedWhileAnotherCommandRuns) {
  ControllerWorld world;
  world.addBlocks({"A"});
  world.controller.blockSelect().enter();
  world.playback.playing = true;
  auto running = world.commandBusy.tryTake();

  world.start(world.controller.blockSelect().onPressedWriteOutButtonInBlockSelectMode());

  EXPECT_TRUE(world.exporter.calls.empty());
  EXPECT_TRUE(world.playback.playing);
  EXPECT_TRUE(world.controller.isBlockSelectMode());
  EXPECT_FALSE(world.panes.othersEnabled);
  EXPECT_TRUE(world.commandBusy.isBusy());
}

TEST(WriteOutTest, AFailedExportIsLoggedAndTheModeIsLeft) {
  ControllerWorld world;
  world.addBlocks({"A"});
  world.controller.blockSelect().enter();
  world.exporter.fail = true;

  world.start(world.controller.blockSelect().onPressedWriteOutButtonInBlockSelectMode());

  EXPECT_TRUE(world.log.containsText(
      "Exception occurred in TextBlockController.onPressedWriteOutButtonInBlockSelectMode #0: export failed"));
  EXPECT_FALSE(world.controller.isBlockSelectMode());
  EXPECT_TRUE(world.panes.othersEnabled);
  EXPECT_FALSE(world.commandBusy.isBusy());
}

}  // namespace
}  // namespace tavrin
