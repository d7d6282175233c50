#include "text_block_controller_world.h"

namespace tavrin::test {

QCoro::Task<void> FakeExport::exportAudioAll(std::optional<std::vector<int>> keys) {
  calls.push_back(Call{std::move(keys), busy_.isBusy(), playback_.isPlaying()});
  co_await gate.wait();
  if (fail) throw std::runtime_error("export failed");
}

ControllerWorld::ControllerWorld()
    : controller({store, characters, engine, log, clock, frames, project, panes, commandBusy, playback, exporter}) {
  keyListSubscription_ = store.keyList().listen([this](const auto&) { followFocus(); });
}

void ControllerWorld::followFocus() {
  for (int key : store.keys()) {
    if (focusSubscriptions_.contains(key)) continue;
    focusSubscriptions_[key] =
        store.blockOf(key).focusNode()->requested().listen([this, key](FocusNode::Request request) {
          if (request == FocusNode::Request::focus) focusedKey = key;
        });
  }
}

void ControllerWorld::addBlocks(const std::vector<std::string>& texts) {
  for (const auto& text : texts) addBlock(text);
}

std::vector<std::string> ControllerWorld::texts() const {
  std::vector<std::string> result;
  for (const auto& block : store.itemList()) result.push_back(block.text());
  return result;
}

void ControllerWorld::start(QCoro::Task<void> task) {
  tasks_.push_back(std::make_unique<StartedTask<bool>>(asValue(std::move(task))));
}

bool ControllerWorld::allTasksDone() const {
  for (const auto& task : tasks_) {
    if (!task->done()) return false;
  }
  return true;
}

}  // namespace tavrin::test
