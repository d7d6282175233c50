#pragma once

#include <string>
#include <vector>

#include "core/list_notifier.h"
#include "core/log/log_sink.h"
#include "voice/character/character.h"
#include "voice/character/character_map.h"

namespace tavrin {

// The ordered keys of the listed characters (the order of the character pane and of the settings
// file). Every operation keeps the character map in step and publishes the new list. The map and the
// log must outlive the notifier. UI thread only.
class CharacterKeyListNotifier : public ListNotifier<std::string> {
 public:
  CharacterKeyListNotifier(CharacterMap& characterMap, LogSink& log) : characterMap_(characterMap), log_(log) {}

  // Replaces the list and the whole map; of two characters of one name the later one's value is kept.
  void init(const std::vector<Character>& characters);
  // Characters are taken by value: the caller may pass one that lives in the map.
  // `index` from 0 to the list's length; a RangeError otherwise, changing nothing.
  void insertNewItem(int index, Character character);
  // Removes the key from the map and its first occurrence from the list.
  void removeItem(const std::string& key);
  void removeAt(int index);
  // Puts `next` under its name into the map, removes `previous`'s name from it and writes the new name
  // at `index`. The two names differ.
  void replaceItem(int index, Character previous, Character next);

 private:
  CharacterMap& characterMap_;
  LogSink& log_;
};

}  // namespace tavrin
