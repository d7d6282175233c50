#pragma once

#include <string>

#include "app_model/settings/character_list_filter_state.h"
#include "platform/cell.h"

namespace tavrin {

// The character pane's filter. Each setter replaces the state by a copy with its one field changed and
// notifies the watchers; a value equal to the current one changes and notifies nothing. UI thread only.
class CharacterListFilterNotifier {
 public:
  explicit CharacterListFilterNotifier(CharacterListFilterState initial) : state_(std::move(initial)) {}
  CharacterListFilterNotifier(const CharacterListFilterNotifier&) = delete;
  CharacterListFilterNotifier& operator=(const CharacterListFilterNotifier&) = delete;

  const CharacterListFilterState& get() const { return state_.get(); }
  Cell<CharacterListFilterState>& cell() { return state_; }
  Signal<CharacterListFilterState>& changed() { return state_.changed(); }

  void setFilterText(const std::string& text);
  void setSettingsVisibility(bool visible);
  void setStandardCharacterVisibility(bool visible);
  void setUserCharacterVisibility(bool visible);

 private:
  Cell<CharacterListFilterState> state_;
};

}  // namespace tavrin
