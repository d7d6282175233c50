#include "text_blocks/text_block_output_cache.h"

#include <utility>

namespace tavrin {

std::optional<VoiceTuning> TextBlockOutputCache::characterTuningOf(const TextBlock& block,
                                                                   const CharacterMap& characterMap) {
  const Character* character = characterMap.find(block.characterKey());
  if (!character) return std::nullopt;
  return character->tuning();
}

std::shared_ptr<const TextBlockForOutput> TextBlockOutputCache::find(const TextBlock& block,
                                                                     const CharacterMap& characterMap) const {
  const auto it = entries_.find(block.controller().get());
  if (it == entries_.end()) return nullptr;
  const Entry& entry = it->second;
  // A controller freed and another made at the same address is another block.
  if (entry.controller.lock() != block.controller()) return nullptr;
  if (entry.characterKey != block.characterKey() || entry.storedOutput != block.storedOutput() ||
      !(entry.diffSliderParameter == block.diffSliderParameter()) ||
      !(entry.diffInternalTuning == block.diffInternalTuning()) ||
      entry.characterTuning != characterTuningOf(block, characterMap) || entry.text != block.text()) {
    return nullptr;
  }
  return entry.record;
}

void TextBlockOutputCache::remember(const TextBlock& block, const CharacterMap& characterMap,
                                    std::shared_ptr<const TextBlockForOutput> record) {
  entries_.insert_or_assign(block.controller().get(),
                            Entry{block.controller(), block.characterKey(), block.text(), block.diffInternalTuning(),
                                  block.diffSliderParameter(), characterTuningOf(block, characterMap),
                                  block.storedOutput(), std::move(record)});
}

}  // namespace tavrin
