#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoro/QCoroTask>

#include "core/tuning/accent_phrase.h"
#include "core/tuning/immutable_list.h"
#include "core/tuning/sentence.h"
#include "platform/cell.h"
#include "text_blocks/text_block.h"
#include "text_blocks/text_block_context.h"
#include "text_blocks/text_block_history.h"

namespace tavrin {

// The observable state of one block, with its re-analysis rule and its undo and redo history. The
// block store makes one per key when the key enters the list and releases it when the key leaves
// (or the store goes): a released notifier reads an empty block and ignores every write, also the
// answer of an analysis that was under way. Held by shared pointer, so a view or a running analysis
// may keep a notifier past its release safely. UI thread only.
class TextBlockNotifier : public std::enable_shared_from_this<TextBlockNotifier> {
 public:
  // `context` must stay valid until `release`.
  TextBlockNotifier(int key, TextBlock block, TextBlockContext& context);
  // A notifier that is released from the start: the stand-by block shown when no block is selected.
  static std::shared_ptr<TextBlockNotifier> standby();
  TextBlockNotifier(const TextBlockNotifier&) = delete;
  TextBlockNotifier& operator=(const TextBlockNotifier&) = delete;

  int key() const { return key_; }
  const TextBlock& state() const { return cell_.get(); }
  // Watch through the cell; write through the operations below.
  Cell<TextBlock>& cell() { return cell_; }
  // The text the current tuning was analysed from.
  const std::string& currentAnalyzedText() const { return currentAnalyzedText_; }

  void release();
  bool isReleased() const { return context_ == nullptr; }

  // Analyses the text again when the tuning is stale: when the text differs from the last analysed
  // text (the old text and its tuning then go to the undo history), or when the tuning is empty
  // while the text is not. Engine failures reach the caller.
  QCoro::Task<void> reanalyze();
  // Has the engine analyse the text of the moment for the block's character and stores the analysis
  // as differences from the block's whole-line values. The empty tuning when the analysis gives
  // nothing or the character map lacks the character.
  QCoro::Task<void> initTuningDetail();
  // Zeroes the slider differences (keeping the style keys and names), then `initTuningDetail`.
  QCoro::Task<void> initTuningAll();
  // Gives the block another character: the slider differences stay, with every style of the new
  // character the block lacks added at 0; the tuning stays; both histories are emptied.
  void changeCharacter(const std::string& characterKey);
  // Every phrase's pause to none, the last of each sentence to eos; one change per phrase.
  void bulkDeletePause();
  void setWriteOutCheckBoxStatus(bool value);

  // State accessors. A sentence index outside the tuning throws TuningError
  // "存在しない文を指定しています。"; a bad phrase index std::out_of_range.
  void setTuning(TuningData tuning);
  void setSliderParameter(SerifSliderParameter slider);
  void setSentenceList(SentenceList sentences);
  const ImmutableList<AccentPhrase>& accentList(int sentenceIndex) const;
  void setSentence(int sentenceIndex, Sentence sentence);
  void setAccentList(int sentenceIndex, ImmutableList<AccentPhrase> accentList);
  void setAccentPhrase(int sentenceIndex, int accentIndex, AccentPhrase phrase);

  // History. `saveHistory` pushes the current text (or `text`) with the current tuning and slider
  // differences, unless equal to the newest entry, and then empties the redo list. `undo` and `redo`
  // swap the state with the newest entry of their list, keeping the tuning editor's playback start
  // inside the restored tuning; the restored text counts as analysed.
  void saveHistory(std::optional<std::string> text = std::nullopt);
  void undo();
  void redo();
  void clearUndoHistory();
  void clearRedoHistory();
  const TextBlockHistory& history() const { return history_; }
  Cell<int>& undoCount() { return history_.undoCount(); }
  Cell<int>& redoCount() { return history_.redoCount(); }

 private:
  struct Standby {};
  explicit TextBlockNotifier(Standby);

  void setState(TextBlock block, std::optional<int> sentenceIndex = std::nullopt);
  const Sentence& sentenceAt(int sentenceIndex) const;
  TextBlockHistoryEntry snapshot(std::optional<std::string> text = std::nullopt) const;
  void restore(const TextBlockHistoryEntry& entry);
  void keepPlaybackStartInside(const TuningData& restored, int sentenceIndex);
  QCoro::Task<void> analyse();

  int key_;
  TextBlockContext* context_;
  Cell<TextBlock> cell_;
  std::string currentAnalyzedText_;
  TextBlockHistory history_;
};

}  // namespace tavrin
