#pragma once

#include <string>
#include <vector>

#include "user_dictionary/phrase_dictionary_manager.h"
#include "user_dictionary/symbol_pause_dictionary_manager.h"
#include "user_dictionary/word_dictionary_manager.h"
#include "user_dictionary_editor/phrase_dictionary_edit_register_controller.h"
#include "user_dictionary_editor/symbol_pause_dictionary_edit_register_controller.h"
#include "user_dictionary_editor/user_dictionary_edit_controller.h"
#include "user_dictionary_editor/word_dictionary_edit_register_controller.h"

namespace tavrin {

using WordDictionaryEditController = UserDictionaryEditController<WordDictionaryManager>;
using PhraseDictionaryEditController = UserDictionaryEditController<PhraseDictionaryManager>;
using SymbolPauseDictionaryEditController = UserDictionaryEditController<SymbolPauseDictionaryManager>;

// The one controller of the user dictionary dialog, made at start-up and kept for the whole run, so that
// what it holds (the scroll offsets, and the register pages' controllers) survives closing and reopening
// the dialog. UI thread only.
class UserDictionaryEditMainController {
 public:
  // The file extensions of each kind.
  struct Extensions {
    std::vector<std::string> word;
    std::vector<std::string> phrase;
    std::vector<std::string> symbolPause;
  };

  // Fails with "非サポートのユーザー辞書です。" when the word kind has no extensions.
  explicit UserDictionaryEditMainController(Extensions extensions);
  UserDictionaryEditMainController(const UserDictionaryEditMainController&) = delete;
  UserDictionaryEditMainController& operator=(const UserDictionaryEditMainController&) = delete;

  // The extensions of this build's configuration; an empty list for a kind it switches off.
  static Extensions configuredExtensions();

  WordDictionaryEditController& word() { return word_; }
  PhraseDictionaryEditController& phrase() { return phrase_; }
  SymbolPauseDictionaryEditController& symbolPause() { return symbolPause_; }
  // The register pages' controllers, kept from one opening of a page to the next.
  WordDictionaryEditRegisterController& wordRegister() { return wordRegister_; }
  PhraseDictionaryEditRegisterController& phraseRegister() { return phraseRegister_; }
  SymbolPauseDictionaryEditRegisterController& symbolPauseRegister() { return symbolPauseRegister_; }

 private:
  WordDictionaryEditController word_;
  PhraseDictionaryEditController phrase_;
  SymbolPauseDictionaryEditController symbolPause_;
  WordDictionaryEditRegisterController wordRegister_;
  PhraseDictionaryEditRegisterController phraseRegister_;
  SymbolPauseDictionaryEditRegisterController symbolPauseRegister_;
};

}  // namespace tavrin
