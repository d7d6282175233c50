#include "characters/character_list_filter_notifier.h"

namespace tavrin {

void CharacterListFilterNotifier::setFilterText(const std::string& text) {
  if (get().filterText == text) return;
  state_.set(get().withFilterText(text));
}

void CharacterListFilterNotifier::setSettingsVisibility(bool visible) {
  if (get().settingsVisibility == visible) return;
  state_.set(get().withSettingsVisibility(visible));
}

void CharacterListFilterNotifier::setStandardCharacterVisibility(bool visible) {
  if (get().standardCharacterVisibility == visible) return;
  state_.set(get().withStandardCharacterVisibility(visible));
}

void CharacterListFilterNotifier::setUserCharacterVisibility(bool visible) {
  if (get().userCharacterVisibility == visible) return;
  state_.set(get().withUserCharacterVisibility(visible));
}

}  // namespace tavrin
