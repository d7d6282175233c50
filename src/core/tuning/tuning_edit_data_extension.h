#pragma once

#include "core/tuning/serif_slider_parameter.h"
#include "core/tuning/tuning_data.h"
#include "core/tuning/tuning_edit_data.h"

namespace tavrin {

// Whether the first mora of the whole tuning is filled with every value in force (disabled, the
// default) or keeps absent values absent like every later mora (enabled).
enum class FirstMoraNull { disabled, enabled };

// Absolute per-mora values from an edited tuning.
namespace TuningEditDataExtension {
// The absolute tuning spoken with the character's whole-line values: each mora's value is the
// character's value plus the block's whole-line difference plus the mora's difference, limited to
// volume 0–2, speed 0.5–4, pitch 0.5–2, emphasis 0–2 and style weights 0–1. The whole-line sums are
// not limited. Style keys are the character's then the block's; mora style keys outside them are
// dropped. Throws TuningError when a style's display names differ between the two.
TuningData getAbsTuningDataByCharacterSliderParameter(const TuningEditData& editData,
                                                      const SerifSliderParameter& characterParameter,
                                                      FirstMoraNull enableFirstMoraNull = FirstMoraNull::disabled);
}  // namespace TuningEditDataExtension

}  // namespace tavrin
