#include "user_dictionary_editor/word_dictionary_edit_register_controller.h"

namespace tavrin {

bool WordDictionaryEditRegisterController::isTuningEditDataPlayable() const {
  const auto& sentences = tuningEditData_.internalTuning().sentenceList();
  return !sentences.empty() && !sentences[0].accentList().empty();
}

}  // namespace tavrin
