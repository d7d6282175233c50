#pragma once

#include <optional>
#include <vector>

#include "core/log/log_sink.h"
#include "platform/cell.h"
#include "text_blocks/text_block_history_entry.h"

namespace tavrin {

// The undo and redo lists of one block, newest first, each holding at most `limit` entries (the
// oldest goes). The counts are cells the tuning bar watches. UI thread only.
//
// Every block of a project has one, and most are never used: the lists are vectors, which take no
// memory until an entry comes (a deque takes over half a kilobyte at once), and stay short.
class TextBlockHistory {
 public:
  TextBlockHistory(int limit, LogSink& log) : limit_(limit < 1 ? 1 : limit), log_(log) {}

  // Pushes `entry` onto the undo list and empties the redo list. An entry equal to the newest undo
  // entry changes nothing and gives false.
  bool save(TextBlockHistoryEntry entry);
  // Takes the newest undo entry and pushes `current` onto the redo list; nothing when the undo list
  // is empty.
  std::optional<TextBlockHistoryEntry> undo(TextBlockHistoryEntry current);
  // The mirror of `undo`; it empties nothing.
  std::optional<TextBlockHistoryEntry> redo(TextBlockHistoryEntry current);
  void clearUndo();
  void clearRedo();

  const std::vector<TextBlockHistoryEntry>& undoHistory() const { return undo_; }
  const std::vector<TextBlockHistoryEntry>& redoHistory() const { return redo_; }
  int limit() const { return limit_; }
  Cell<int>& undoCount() { return undoCount_; }
  Cell<int>& redoCount() { return redoCount_; }

 private:
  enum class Side { undo, redo };
  void push(Side side, TextBlockHistoryEntry entry);
  std::optional<TextBlockHistoryEntry> pop(Side side);
  void publishCounts();

  int limit_;
  LogSink& log_;
  std::vector<TextBlockHistoryEntry> undo_;
  std::vector<TextBlockHistoryEntry> redo_;
  Cell<int> undoCount_{0, EqualValues::suppress};
  Cell<int> redoCount_{0, EqualValues::suppress};
};

}  // namespace tavrin
