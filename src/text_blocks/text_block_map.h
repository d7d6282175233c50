#pragma once

#include <utility>
#include <vector>

#include "text_blocks/text_block.h"

namespace tavrin {

// The blocks by key, as the key list changes them; the block store serves it by making and
// releasing one notifier per key. UI thread only.
class TextBlockMap {
 public:
  virtual ~TextBlockMap() = default;
  // Holds `block` under a key that the map does not hold yet.
  virtual void put(int key, TextBlock block) = 0;
  virtual void erase(int key) = 0;
  // Drops every entry and holds exactly these.
  virtual void replaceAll(std::vector<std::pair<int, TextBlock>> entries) = 0;
};

}  // namespace tavrin
