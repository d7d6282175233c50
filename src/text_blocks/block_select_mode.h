#pragma once

#include <vector>

#include <QCoro/QCoroTask>

namespace tavrin {

class TextBlockController;

// The actions of block-select mode, in which the user ticks the blocks that a batch export writes
// out: entering and leaving it (the other panes are switched off while it is on), ticking single
// blocks, ticking or unticking all, and writing out the ticked blocks. A block's tick is its
// `writeOutCheckBoxStatus`; the mode's flags live in the controller. Part of TextBlockController.
// UI thread only.
class BlockSelectMode {
 public:
  explicit BlockSelectMode(TextBlockController& controller) : controller_(controller) {}

  // Turns the mode on and the other panes off; nothing with no blocks, in the mode already, or
  // while a block operation runs.
  void enter();
  // Turns the mode off and every pane on; nothing while a block operation runs.
  void onPressedCancelButtonInBlockSelectMode();
  // Writes out the ticked blocks in key-list order through the bulk export, then leaves the mode.
  // Takes the command busy flag for the whole export (stopping a playback first), so no other
  // command can start a synthesis beside it; refused, changing nothing, while another command runs.
  QCoro::Task<void> onPressedWriteOutButtonInBlockSelectMode();
  // In the mode: flips the tick of the block at `index`.
  void onTapDownTextBlockInBlockSelectMode(int index);
  // Whether some block is ticked, which enables the write-out.
  void recheckBlockSelectModeExportButtonEnabled();
  // Ticks every block, or unticks them all when all are ticked.
  void onPressedBlockSelectModeSelectAllButton();

  // The keys of the ticked blocks in key-list order.
  std::vector<int> checkedKeys() const;

 private:
  void leave();

  TextBlockController& controller_;
};

}  // namespace tavrin
