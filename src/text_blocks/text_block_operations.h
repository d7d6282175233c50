#pragma once

#include <string>

#include <QCoro/QCoroTask>

namespace tavrin {

class TextBlockController;

// The operations that change the set or order of the blocks, or a block's character: move, split
// three ways, delete, copy and paste, add, join and change character. Each takes block positions
// in the key list and leaves the keyboard focus on a chosen block. Every one is refused at once
// (doing nothing) while another runs or block-select mode is on; a failure inside one is logged and
// ends it, with the steps already done kept. Part of TextBlockController. UI thread only.
class TextBlockOperations {
 public:
  explicit TextBlockOperations(TextBlockController& controller) : controller_(controller) {}

  void reorder(int oldIndex, int newIndex);
  // Cuts the block's text into its sentences and puts one block per sentence in its place, with
  // zero slider differences and no tuning; focus on the block after the first piece. False, with
  // the block untouched, when refused, when the engine fails or finds no sentence.
  QCoro::Task<bool> splitOnEos(int index);
  // One block per non-blank line, with zero slider differences and no tuning; focus on the first.
  QCoro::Task<void> splitOnNewline(int index);
  // Two blocks, the text before the caret and the text from it on; focus on the second.
  QCoro::Task<void> splitOnCursorPosition(int index);
  // Removes the block; the following block gets the focus 500 ms later, or, when the last block
  // went, the new last block at once with the caret at its end.
  QCoro::Task<void> deleteItem(int index);
  // The block goes to the copied-block cell with a text and focus node of its own.
  void copy(int index);
  // A new block made from the copied one under `index`.
  void paste(int index);
  // A new empty block for the same character with the same slider differences under `index`.
  void addNewItemUnderThis(int index);
  // A new empty block for the character at the end.
  void addByCharacter(const std::string& characterKey);
  // Appends the next block's text to this block's and removes the next block.
  void bondWithNextItem(int index);
  // Appends this block's text to the previous block's and removes this block.
  void bondWithPreviousItem(int index);
  // Gives the block another character; its undo and redo histories are emptied.
  void changeCharacter(int index, const std::string& characterKey);

 private:
  void bond(int firstIndex, const std::string& operation);

  TextBlockController& controller_;
};

}  // namespace tavrin
