#include "text_blocks/block_select_mode.h"

#include <exception>

#include "text_blocks/text_block_controller.h"

namespace tavrin {

void BlockSelectMode::enter() {
  if (controller_.isBlockSelectMode() || controller_.services().store.keys().empty()) return;
  try {
    controller_.setBlockSelectMode(true);
  } catch (const std::exception&) {
    return;
  }
  controller_.services().panes.switchOffAllButTextEditor();
}

void BlockSelectMode::leave() {
  try {
    controller_.setBlockSelectMode(false);
  } catch (const std::exception&) {
    return;
  }
  controller_.services().panes.switchOnAllPanes();
}

void BlockSelectMode::onPressedCancelButtonInBlockSelectMode() { leave(); }

QCoro::Task<void> BlockSelectMode::onPressedWriteOutButtonInBlockSelectMode() {
  const TextBlockController::Services& services = controller_.services();
  {
    auto hold = services.commandBusy.tryTake();
    if (!hold) co_return;
    const std::vector<int> keys = checkedKeys();
    try {
      // An export takes what the engine synthesises while it runs: no playback may run beside it.
      if (services.playback.isPlaying()) co_await services.playback.playStop();
      co_await services.exporter.exportAudioAll(keys);
    } catch (const std::exception& error) {
      controller_.logException("onPressedWriteOutButtonInBlockSelectMode", 0, error.what());
    }
  }
  leave();
}

void BlockSelectMode::onTapDownTextBlockInBlockSelectMode(int index) {
  if (!controller_.isBlockSelectMode()) return;
  const auto notifier = controller_.services().store.notifierOf(controller_.keyAt(index));
  notifier->setWriteOutCheckBoxStatus(!notifier->state().writeOutCheckBoxStatus());
  recheckBlockSelectModeExportButtonEnabled();
}

void BlockSelectMode::recheckBlockSelectModeExportButtonEnabled() {
  const bool enabled = !checkedKeys().empty();
  if (enabled == controller_.isBlockSelectModeExportButtonEnabled_) return;
  controller_.isBlockSelectModeExportButtonEnabled_ = enabled;
  controller_.rebuildMain("recheckBlockSelectModeExportButtonEnabled");
}

void BlockSelectMode::onPressedBlockSelectModeSelectAllButton() {
  TextBlockStore& store = controller_.services().store;
  const bool allChecked = checkedKeys().size() == store.keys().size();
  for (int key : store.keys()) store.notifierOf(key)->setWriteOutCheckBoxStatus(!allChecked);
  controller_.isBlockSelectModeAllChecked_ = !allChecked;
  controller_.rebuildMain("onPressedBlockSelectModeSelectAllButton");
  recheckBlockSelectModeExportButtonEnabled();
}

std::vector<int> BlockSelectMode::checkedKeys() const {
  const TextBlockStore& store = controller_.services().store;
  std::vector<int> keys;
  for (int key : store.keys()) {
    if (store.blockOf(key).writeOutCheckBoxStatus()) keys.push_back(key);
  }
  return keys;
}

}  // namespace tavrin
