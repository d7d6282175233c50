#include "characters/character_list_filter_notifier.h"

#include "core/record/record_func.h"

namespace tavrin {

void CharacterListFilterNotifier::setFilterText(const std::string& text) {
  if (get().filterText == text) return;
  state_.set(RecordFunc::with(get(), &CharacterListFilterState::filterText, text));
}

void CharacterListFilterNotifier::setSettingsVisibility(bool visible) {
  if (get().settingsVisibility == visible) return;
  state_.set(RecordFunc::with(get(), &CharacterListFilterState::settingsVisibility, visible));
}

void CharacterListFilterNotifier::setStandardCharacterVisibility(bool visible) {
  if (get().standardCharacterVisibility == visible) return;
  state_.set(RecordFunc::with(get(), &CharacterListFilterState::standardCharacterVisibility, visible));
}

void CharacterListFilterNotifier::setUserCharacterVisibility(bool visible) {
  if (get().userCharacterVisibility == visible) return;
  state_.set(RecordFunc::with(get(), &CharacterListFilterState::userCharacterVisibility, visible));
}

}  // namespace tavrin
