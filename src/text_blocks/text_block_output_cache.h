#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/tuning/serif_slider_parameter.h"
#include "core/tuning/tuning_data.h"
#include "text_blocks/text_block.h"
#include "text_blocks/text_block_for_output.h"
#include "voice/character/character_map.h"
#include "voice/character/voice_tuning.h"

namespace tavrin {

// The record each block was last read from or written as, together with everything the record was
// made of: the block's character, text, tuning and slider differences and its character's voice
// tuning. While all of these are unchanged the record is still what the block turns into, so a save
// or the question about unsaved edits takes it instead of asking the engine again, and a block that
// was opened and left alone is written back exactly as it was read. A block is known by its
// text-editing controller, which every record of one block shares. UI thread only.
class TextBlockOutputCache {
 public:
  // The remembered record when the block and its character are as they were then; null otherwise.
  std::shared_ptr<const TextBlockForOutput> find(const TextBlock& block, const CharacterMap& characterMap) const;
  // Remembers `record` as what `block` turns into with the character map as it is now.
  void remember(const TextBlock& block, const CharacterMap& characterMap,
                std::shared_ptr<const TextBlockForOutput> record);
  // Forgets every block but those with the given controllers (in any order).
  void keepOnly(std::vector<const TextEditingController*> controllers);
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<TextEditingController> controller;
    std::string characterKey;
    // The block's text where it is not the record's own (the record's text went through the field's
    // UTF-16 and came back changed); the record's text is not held twice.
    std::optional<std::string> textUnlikeRecord;
    TuningData diffInternalTuning;
    SerifSliderParameter diffSliderParameter;
    std::optional<VoiceTuning> characterTuning;  // none while the character is missing
    std::shared_ptr<const TextBlockForOutput> storedOutput;
    std::shared_ptr<const TextBlockForOutput> record;
  };

  static std::optional<VoiceTuning> characterTuningOf(const TextBlock& block, const CharacterMap& characterMap);

  std::unordered_map<const TextEditingController*, Entry> entries_;
};

}  // namespace tavrin
