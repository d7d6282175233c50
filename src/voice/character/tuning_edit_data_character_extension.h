#pragma once

#include "core/tuning/tuning_data.h"
#include "core/tuning/tuning_edit_data.h"
#include "core/tuning/tuning_edit_data_extension.h"
#include "voice/character/character.h"

namespace tavrin {

// The absolute tuning of an edited tuning spoken by a character (see
// TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter for the sums and limits).
namespace TuningEditDataCharacterExtension {
TuningData getAbsTuningDataByCharacter(const TuningEditData& editData, const Character& character,
                                       FirstMoraNull enableFirstMoraNull = FirstMoraNull::disabled);
}  // namespace TuningEditDataCharacterExtension

}  // namespace tavrin
