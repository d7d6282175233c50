#include "text_blocks/text_block_output_cache.h"

#include <algorithm>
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
      entry.characterTuning != characterTuningOf(block, characterMap) ||
      block.text() != (entry.textUnlikeRecord ? *entry.textUnlikeRecord : entry.record->text)) {
    return nullptr;
  }
  return entry.record;
}

void TextBlockOutputCache::remember(const TextBlock& block, const CharacterMap& characterMap,
                                    std::shared_ptr<const TextBlockForOutput> record) {
  if (!record) return;
  std::optional<std::string> text = block.text();
  if (*text == record->text) text.reset();
  entries_.insert_or_assign(block.controller().get(),
                            Entry{block.controller(), block.characterKey(), std::move(text), block.diffInternalTuning(),
                                  block.diffSliderParameter(), characterTuningOf(block, characterMap),
                                  block.storedOutput(), std::move(record)});
}

void TextBlockOutputCache::keepOnly(std::vector<const TextEditingController*> controllers) {
  std::sort(controllers.begin(), controllers.end());
  std::erase_if(entries_, [&](const auto& entry) {
    return !std::binary_search(controllers.begin(), controllers.end(), entry.first);
  });
}

}  // namespace tavrin
