#include "user_dictionary_editor/view/dictionary_register_pages.h"

#include "user_dictionary_editor/dictionary_tab_page_controller.h"
#include "user_dictionary_editor/view/symbol_pause_dictionary_entry_register.h"
#include "user_dictionary_editor/view/word_dictionary_entry_register.h"
#include "user_dictionary_editor/view/word_tuning_bar.h"

namespace tavrin::DictionaryRegisterPages {

namespace {

QWidget* wordPage(const Services& services, DictionaryTabPage& page, QWidget* parent) {
  auto* tab = dynamic_cast<WordDictionaryEditMainController*>(&page);
  if (!tab || !tab->entries()) return nullptr;
  auto state = std::make_unique<WordDictionaryEntryRegisterState>(
      WordDictionaryEntryRegisterState::Services{tab->manager(), services.controller.wordRegister(), page,
                                                 services.log},
      *tab->entries(), page.selectedIndex());
  WordTuningBar* bar = nullptr;
  if (const auto& playback = services.playback; playback && playback->states) {
    bar = new WordTuningBar(std::make_unique<WordTuningBarController>(WordTuningBarController::Services{
                                services.controller.wordRegister(), playback->selectedCharacter, playback->isAvailable,
                                playback->playByTuningData, playback->playStop}),
                            *playback->states);
  }
  return new WordDictionaryEntryRegister(std::move(state), page, services.clock, bar, parent);
}

QWidget* symbolPausePage(const Services& services, DictionaryTabPage& page, QWidget* parent) {
  auto* tab = dynamic_cast<SymbolPauseDictionaryEditMainController*>(&page);
  if (!tab || !tab->entries()) return nullptr;
  auto state = std::make_unique<SymbolPauseDictionaryEntryRegisterState>(
      SymbolPauseDictionaryEntryRegisterState::Services{tab->manager(), services.controller.symbolPauseRegister(), page,
                                                        services.log},
      *tab->entries(), page.selectedIndex());
  return new SymbolPauseDictionaryEntryRegister(std::move(state), page, services.clock, parent);
}

}  // namespace

RegisterPageFactory factory(Services services) {
  return [services](DictionaryTabPage& page, QWidget* parent) -> QWidget* {
    switch (page.editor()) {
      case UserDictionaryEditorEnum::wordDictionary:
        return wordPage(services, page, parent);
      case UserDictionaryEditorEnum::symbolPauseDictionary:
        return symbolPausePage(services, page, parent);
      case UserDictionaryEditorEnum::phraseDictionary:
      case UserDictionaryEditorEnum::masterWordDictionary:
        break;
    }
    return nullptr;
  };
}

}  // namespace tavrin::DictionaryRegisterPages
