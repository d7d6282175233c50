#pragma once

#include "synth/voice_file.h"

namespace standin {

enum class MergeLevel { level1 = 0, level2 = 1 };

// Two voices fused into one: the timbre (variant, rate of the audio) of the base voice, the styles
// of the added voice, and the prosody (pitch, range, speaking rate) of the voice the level names:
// level1 the base voice's, level2 the added voice's.
struct VoiceMerge {
  static VoiceParameters merge(const VoiceParameters& base, const VoiceParameters& additional, MergeLevel level);
};

}  // namespace standin
