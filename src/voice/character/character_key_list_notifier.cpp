#include "voice/character/character_key_list_notifier.h"

namespace tavrin {

namespace {

void requireIndex(int index, std::size_t limit) {
  if (index < 0 || static_cast<std::size_t>(index) >= limit) {
    throw RangeError("Invalid value: Not in inclusive range 0.." + std::to_string(static_cast<long long>(limit) - 1) +
                     ": " + std::to_string(index));
  }
}

}  // namespace

void CharacterKeyListNotifier::init(const std::vector<Character>& characters) {
  if (characters.empty()) log_.info("Character/Speaker is not exist.");
  CharacterMap next;
  std::vector<std::string> names;
  for (const auto& character : characters) {
    next.set(character.name(), character);
    names.push_back(character.name());
  }
  characterMap_ = std::move(next);
  publish(std::move(names));
}

void CharacterKeyListNotifier::insertNewItem(int index, Character character) {
  requireIndex(index, get().size() + 1);
  characterMap_.set(character.name(), character);
  insert(index, character.name());
}

void CharacterKeyListNotifier::removeItem(const std::string& key) {
  characterMap_.remove(key);
  remove(key);
}

void CharacterKeyListNotifier::removeAt(int index) {
  requireIndex(index, get().size());
  characterMap_.remove(get()[static_cast<std::size_t>(index)]);
  ListNotifier::removeAt(index);
}

void CharacterKeyListNotifier::replaceItem(int index, Character previous, Character next) {
  requireIndex(index, get().size());
  characterMap_.set(next.name(), next);
  characterMap_.remove(previous.name());
  replace(index, next.name());
}

}  // namespace tavrin
