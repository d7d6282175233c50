#include "user_dictionary_editor/register_tuning_source.h"

namespace tavrin {

bool RegisterTuningSource::isTuningEditDataPlayable() const {
  const auto& sentences = tuningEditData().internalTuning().sentenceList();
  return !sentences.empty() && !sentences[0].accentList().empty();
}

}  // namespace tavrin
