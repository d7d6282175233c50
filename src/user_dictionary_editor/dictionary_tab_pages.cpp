#include "user_dictionary_editor/dictionary_tab_pages.h"

#include "core/app_error.h"
#include "user_dictionary_editor/dictionary_tab_page_controller.h"

namespace tavrin {

std::unique_ptr<DictionaryTabPage> DictionaryTabPages::make(UserDictionaryEditorEnum editor) {
  Services& s = services_;
  switch (editor) {
    case UserDictionaryEditorEnum::wordDictionary:
      return std::make_unique<WordDictionaryEditMainController>(WordDictionaryEditMainController::Services{
          s.managers.wordDictionaryManager(), s.controller.word(), s.log, s.showError, {}, {}});
    case UserDictionaryEditorEnum::phraseDictionary:
      return std::make_unique<PhraseDictionaryEditMainController>(PhraseDictionaryEditMainController::Services{
          s.managers.phraseDictionaryManager(), s.controller.phrase(), s.log, s.showError, s.unloadEkdic, s.loadEkdic});
    case UserDictionaryEditorEnum::symbolPauseDictionary:
      return std::make_unique<SymbolPauseDictionaryEditMainController>(
          SymbolPauseDictionaryEditMainController::Services{
              s.managers.symbolPauseDictionaryManager(), s.controller.symbolPause(), s.log, s.showError, {}, {}});
    case UserDictionaryEditorEnum::masterWordDictionary:
      break;
  }
  throw UnsupportedError("未サポートです。");
}

}  // namespace tavrin
