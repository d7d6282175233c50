#pragma once

#include <QString>

namespace tavrin {

// The texts of the text pane: the block menu row, its split menu and the block-select bar. They
// exist in Japanese only.
enum class TextEditorText {
  addNewBlock,
  duplicateBlock,
  deleteBlock,
  splitBlock,
  splitOnCursorPosition,
  splitOnNewline,
  splitOnEos,
  splitOnEosFailed,
  moveBlockUp,
  moveBlockDown,
  selectAll,
  writeOut,
  cancel,
  selectBlocksHint,
};

namespace TextEditorTexts {
QString text(TextEditorText id);
}  // namespace TextEditorTexts

}  // namespace tavrin
