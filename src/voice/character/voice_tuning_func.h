#pragma once

#include "core/tuning/serif_slider_parameter.h"
#include "voice/character/voice_tuning.h"

namespace tavrin {

namespace VoiceTuningFunc {
// The character's tuning as whole-line slider values: volume, speed, pitch, emphasis and styles.
SerifSliderParameter toSerifSliderParameter(const VoiceTuning& tuning);

// Style id to (display name, value) in list order; of two styles with one id the map keeps the place
// of the first and the name and value of the last.
SerifStyleMap toSerifStyles(const VoiceTuning& tuning);

// The defaults (factors 1.0, pauses 150, 370, 800 ms) with the same styles, each weighing 0.
VoiceTuning toInitialized(const VoiceTuning& tuning);
}  // namespace VoiceTuningFunc

}  // namespace tavrin
