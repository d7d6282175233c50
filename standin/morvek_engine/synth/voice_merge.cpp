#include "synth/voice_merge.h"

namespace standin {

VoiceParameters VoiceMerge::merge(const VoiceParameters& base, const VoiceParameters& additional, MergeLevel level) {
  const VoiceParameters& leader = level == MergeLevel::level1 ? base : additional;
  return base.withName(base.name + "+" + additional.name)
      .withBasePitchHz(leader.basePitchHz)
      .withPitchRangeSemitones(leader.pitchRangeSemitones)
      .withMoraRatePerSecond(leader.moraRatePerSecond)
      .withStyles(additional.styles.empty() ? base.styles : additional.styles);
}

}  // namespace standin
