#include "synth/voice_file.h"

#include <gtest/gtest.h>

#include "core/outcome.h"
#include "support/temp_dir.h"

namespace standin {
namespace {

VoiceParameters sample() {
  return VoiceParameters{}
      .withName("Sakura")
      .withBasePitchHz(210.5)
      .withPitchRangeSemitones(5.0)
      .withMoraRatePerSecond(8.0)
      .withVoiceVariant("Lee")
      .withSampleRate(22050)
      .withStyles({VoiceStyle{}.withName("bright").withPitchSemitones(2.0).withBrightness(0.5),
                   VoiceStyle{}.withName("soft").withVolumeFactor(0.7).withRateFactor(0.9)});
}

TEST(VoiceFileTest, WriteThenReadGivesTheSameVoiceAndBytes) {
  tavrin::test::TempDir dir;
  const auto path = dir / "sakura.vaxovdic";
  ASSERT_TRUE(VoiceFile::write(path, sample()).ok());
  const auto read = VoiceFile::read(path);
  ASSERT_TRUE(read.voice.has_value()) << read.error;
  EXPECT_EQ(*read.voice, sample());
  EXPECT_EQ(tavrin::test::TempDir::readFile(path), VoiceFile::toJsonText(sample()));
}

TEST(VoiceFileTest, GoldenTextShowsTheFormat) {
  const VoiceParameters v = VoiceParameters{}.withName("A").withStyles({VoiceStyle{}.withName("s")});
  EXPECT_EQ(VoiceFile::toJsonText(v),
            R"({"format":"vaxovdic","version":1,"name":"A","basePitchHz":120.0,"pitchRangeSemitones":4.0,)"
            R"("moraRatePerSecond":7.5,"voiceVariant":"f2","sampleRate":22050,"styles":[{"name":"s",)"
            R"("pitchSemitones":0.0,"pitchRangeFactor":1.0,"rateFactor":1.0,"volumeFactor":1.0,"brightness":0.0}]})");
}

TEST(VoiceFileTest, MissingKeysTakeDefaults) {
  const auto r = VoiceFile::parse(R"({"format":"vaxovdic","version":1})");
  ASSERT_TRUE(r.voice.has_value()) << r.error;
  EXPECT_EQ(*r.voice, VoiceParameters{});
}

// A damaged voice file must be refused with a message, never spoken with absurd values or used
// to reach outside espeak-ng's variant folder.
TEST(VoiceFileTest, RefusesDamagedFiles) {
  const char* cases[] = {
      "",
      "[]",
      R"({"version":1})",
      R"({"format":"vaxovdic","version":2})",
      R"({"format":"vaxovdic","version":1,"basePitchHz":"high"})",
      R"({"format":"vaxovdic","version":1,"basePitchHz":0})",
      R"({"format":"vaxovdic","version":1,"sampleRate":22050.5})",
      R"({"format":"vaxovdic","version":1,"voiceVariant":"../../etc/passwd"})",
      R"({"format":"vaxovdic","version":1,"styles":{}})",
      R"({"format":"vaxovdic","version":1,"styles":[{"pitchSemitones":1}]})",
      R"({"format":"vaxovdic","version":1,"styles":[{"name":"x","rateFactor":0}]})",
  };
  for (const char* text : cases) {
    const auto r = VoiceFile::parse(text);
    EXPECT_FALSE(r.voice.has_value()) << text;
    EXPECT_FALSE(r.error.empty()) << text;
  }
}

// Flutter makes espeak-ng speak the same phonemes differently from call to call; every variant
// must be spoken by a steady one.
TEST(VoiceFileTest, EveryVariantIsSpokenBySteadyVariant) {
  const std::pair<const char*, const char*> cases[] = {{"f2", "shelby"},    {"f5", "shelby"},   {"", "shelby"},
                                                       {"linda", "shelby"}, {"m3", "Lee"},      {"Alex", "Lee"},
                                                       {"Lee", "Lee"},      {"Storm", "Storm"}, {"shelby", "shelby"}};
  for (const auto& [variant, spoken] : cases) EXPECT_EQ(VoiceFile::speakingVariant(variant), spoken) << variant;
}

TEST(VoiceFileTest, MissingFileIsAnError) {
  tavrin::test::TempDir dir;
  const auto r = VoiceFile::read(dir / "none.vaxovdic");
  EXPECT_FALSE(r.voice.has_value());
  EXPECT_NE(r.error.find("none.vaxovdic"), std::string::npos);
}

}  // namespace
}  // namespace standin
