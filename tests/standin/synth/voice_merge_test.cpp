#include "synth/voice_merge.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

TEST(VoiceMergeTest, TheLevelChoosesWhoseProsodyLeads) {
  const auto base = VoiceParameters{}
                        .withName("a")
                        .withBasePitchHz(110)
                        .withPitchRangeSemitones(3)
                        .withMoraRatePerSecond(7)
                        .withVoiceVariant("Lee")
                        .withSampleRate(22050)
                        .withStyles({VoiceStyle{}.withName("calm")});
  const auto added = VoiceParameters{}
                         .withName("b")
                         .withBasePitchHz(230)
                         .withPitchRangeSemitones(6)
                         .withMoraRatePerSecond(9)
                         .withVoiceVariant("shelby")
                         .withSampleRate(44100)
                         .withStyles({VoiceStyle{}.withName("bright")});
  const auto one = VoiceMerge::merge(base, added, MergeLevel::level1);
  const auto two = VoiceMerge::merge(base, added, MergeLevel::level2);
  EXPECT_EQ(one.basePitchHz, 110);
  EXPECT_EQ(one.pitchRangeSemitones, 3);
  EXPECT_EQ(one.moraRatePerSecond, 7);
  EXPECT_EQ(two.basePitchHz, 230);
  EXPECT_EQ(two.pitchRangeSemitones, 6);
  EXPECT_EQ(two.moraRatePerSecond, 9);
  for (const auto& m : {one, two}) {
    EXPECT_EQ(m.voiceVariant, "Lee") << "the timbre stays the base voice's";
    EXPECT_EQ(m.sampleRate, 22050);
    ASSERT_EQ(m.styles.size(), 1u);
    EXPECT_EQ(m.styles[0].name, "bright") << "a fused character offers the added voice's styles";
  }
}

}  // namespace
}  // namespace standin
