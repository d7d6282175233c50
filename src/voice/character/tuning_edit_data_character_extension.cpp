#include "voice/character/tuning_edit_data_character_extension.h"

#include "voice/character/voice_tuning_func.h"

namespace tavrin {

TuningData TuningEditDataCharacterExtension::getAbsTuningDataByCharacter(const TuningEditData& editData,
                                                                         const Character& character,
                                                                         FirstMoraNull enableFirstMoraNull) {
  return TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(
      editData, VoiceTuningFunc::toSerifSliderParameter(character.tuning()), enableFirstMoraNull);
}

}  // namespace tavrin
