#pragma once

#include <string>
#include <vector>

namespace tavrin {

// The text blocks as the characters see them: which character speaks each block, and the
// re-assignment of a block's character. The text pane's controller serves it. UI thread only.
class TextBlockCharacters {
 public:
  virtual ~TextBlockCharacters() = default;
  // The blocks' keys in the order of the text pane.
  virtual std::vector<int> blockKeys() const = 0;
  // The key of the character of the block `blockKey`.
  virtual std::string characterKeyOf(int blockKey) const = 0;
  // Makes `characterKey` the block's character: the block's slider differences and saved slider values
  // gain a 0 for every style of that character they lack, and its undo and redo histories are emptied.
  // Reads the character from the character map, which must hold it already.
  virtual void changeCharacter(int blockKey, const std::string& characterKey) = 0;
};

}  // namespace tavrin
