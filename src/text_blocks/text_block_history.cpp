#include "text_blocks/text_block_history.h"

#include <string>

namespace tavrin {

namespace {

const char* sideName(bool undo) { return undo ? "Undo" : "Redo"; }

}  // namespace

bool TextBlockHistory::save(TextBlockHistoryEntry entry) {
  if (!undo_.empty() && undo_.front() == entry) return false;
  push(Side::undo, std::move(entry));
  clearRedo();
  return true;
}

std::optional<TextBlockHistoryEntry> TextBlockHistory::undo(TextBlockHistoryEntry current) {
  auto taken = pop(Side::undo);
  if (taken) push(Side::redo, std::move(current));
  return taken;
}

std::optional<TextBlockHistoryEntry> TextBlockHistory::redo(TextBlockHistoryEntry current) {
  auto taken = pop(Side::redo);
  if (taken) push(Side::undo, std::move(current));
  return taken;
}

void TextBlockHistory::clearUndo() {
  undo_.clear();
  publishCounts();
  log_.debug("チューニング履歴（Undo）を初期化しました。");
}

void TextBlockHistory::clearRedo() {
  redo_.clear();
  publishCounts();
  log_.debug("チューニング履歴（Redo）を初期化しました。");
}

void TextBlockHistory::push(Side side, TextBlockHistoryEntry entry) {
  const bool isUndo = side == Side::undo;
  auto& list = isUndo ? undo_ : redo_;
  list.insert(list.begin(), std::move(entry));
  log_.debug(std::string(sideName(isUndo)) + "History.push => " + std::to_string(list.size()));
  if (static_cast<int>(list.size()) > limit_) {
    list.pop_back();
    log_.debug("履歴の最大数" + std::to_string(limit_) + "を超えたため、履歴（" + sideName(isUndo) +
               "）の最後の要素を削除しました。");
  }
  publishCounts();
}

std::optional<TextBlockHistoryEntry> TextBlockHistory::pop(Side side) {
  const bool isUndo = side == Side::undo;
  auto& list = isUndo ? undo_ : redo_;
  if (list.empty()) return std::nullopt;
  TextBlockHistoryEntry taken = std::move(list.front());
  list.erase(list.begin());
  log_.debug(std::string(sideName(isUndo)) + "History.pop => " + std::to_string(list.size()));
  publishCounts();
  return taken;
}

void TextBlockHistory::publishCounts() {
  undoCount_.set(static_cast<int>(undo_.size()));
  redoCount_.set(static_cast<int>(redo_.size()));
}

}  // namespace tavrin
