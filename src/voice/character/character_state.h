#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/log/log_sink.h"
#include "voice/character/character_key_list_notifier.h"
#include "voice/character/character_map.h"
#include "voice/character/character_notifier.h"

namespace tavrin {

// The shared state through which screens and controllers see the characters: the map from key to the
// current character, the observable ordered key list, and one character cell per key. One per process,
// kept in the registry; it must outlive every cell it hands out. UI thread only.
class CharacterState {
 public:
  explicit CharacterState(LogSink& log) : keyList_(characterMap_, log) {}
  CharacterState(const CharacterState&) = delete;
  CharacterState& operator=(const CharacterState&) = delete;

  // Follows the latest value of every listed character, also of those whose cell is gone.
  CharacterMap& characterMap() { return characterMap_; }
  const CharacterMap& characterMap() const { return characterMap_; }
  CharacterKeyListNotifier& characterKeyListProvider() { return keyList_; }

  // The live cell of `key`, made now when nobody holds one. A cell lives while someone holds it; made
  // again, it starts from the character map.
  std::shared_ptr<CharacterNotifier> characterProvider(const std::string& key);

 private:
  CharacterMap characterMap_;
  CharacterKeyListNotifier keyList_;
  std::map<std::string, std::weak_ptr<CharacterNotifier>> cells_;
};

}  // namespace tavrin
