#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/list_notifier.h"
#include "core/tuning/serif_slider_parameter.h"
#include "core/tuning/tuning_data.h"
#include "text_blocks/text_block.h"
#include "text_blocks/text_block_map.h"
#include "voice/character/character_state.h"

namespace tavrin {

// The blocks' keys in display order, and the only maker of keys: a new key is one more than the
// largest key listed, or 0 for an empty list, so the key of the last block can come back after that
// block has gone. Every operation changes the block map first and then publishes the new list, so a
// watcher of the list finds every listed key in the map. Indexes outside the list throw RangeError
// and change nothing. UI thread only.
class TextBlockKeyListNotifier : private ListNotifier<int> {
 public:
  using List = ListNotifier<int>::List;

  TextBlockKeyListNotifier(TextBlockMap& map, CharacterState& characters) : map_(map), characters_(characters) {}

  using ListNotifier<int>::get;
  using ListNotifier<int>::watch;
  using ListNotifier<int>::listen;
  // The list's read side for derived cells; change the list only through the operations below.
  Signal<List>& changed() { return cell().changed(); }

  // Numbers the blocks on from the largest key now listed and replaces the whole list and map. Each
  // block keeps its controller, focus node, tuning and tick and gets its key as text.
  void init(std::vector<TextBlock> blocks);
  // A new block (new controller with `text`, new focus node, ticked) at `index`; the length appends.
  // Gives its key.
  int insertNewItem(const std::string& characterKey, int index, const SerifSliderParameter& diffSliderParameter,
                    std::optional<std::string> text = std::nullopt, std::optional<TuningData> tuning = std::nullopt);
  // `block` as it is (its key text included) under a new key at `index`. Gives the key.
  int insertItem(int index, const TextBlock& block);
  // A new empty block for the character, with its styles at 0, at the end. Gives its key.
  int addNewItem(const std::string& characterKey);
  void removeAt(int index);
  // Moves the key at `oldIndex` to `newIndex` (counted after it was taken out; at or past the end
  // appends); the map stays.
  void reorder(int newIndex, int oldIndex);

  // The key a new block would get now.
  int nextKey() const;

 private:
  TextBlockMap& map_;
  CharacterState& characters_;
};

}  // namespace tavrin
