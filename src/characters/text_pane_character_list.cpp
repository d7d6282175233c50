#include "characters/text_pane_character_list.h"

#include "characters/character_list_controller.h"

namespace tavrin {

TextPaneCharacterList::TextPaneCharacterList(CharacterListController& list) : list_(list) {
  showingSubscription_ = list_.showingKeyListProvider().changed().listen([this](const auto&) { changed_.publish(); });
  selectedSubscription_ = list_.selectedKeyProvider().changed().listen([this](const auto&) { changed_.publish(); });
}

std::vector<std::string> TextPaneCharacterList::showingKeyList() const { return list_.showingKeyListProvider().get(); }

std::optional<std::string> TextPaneCharacterList::selectedKey() const {
  const std::string& key = list_.selectedKeyProvider().get();
  if (key.empty()) return std::nullopt;
  return key;
}

}  // namespace tavrin
