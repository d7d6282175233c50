/*
 * Makes voice folders from a plan and reads them back with the classes that load installed voices,
 * so writer and readers are checked against each other. The dictionary is read through
 * `VoiceFile`, and the info file and pictures through `VoiceFolder::toAsset`. Further tests remake
 * an existing folder, refuse bad plans and turn a failed write into an error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "illust/illust_model.h"
#include "support/temp_dir.h"
#include "synth/voice_file.h"
#include "voice/info_bin.h"
#include "voice/voice_folder.h"
#include "voice_folder_maker.h"
#include "voice_test_support.h"

namespace tavrin {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// The two styles differ in id, name, colour and pitch, so a swapped order or field shows up when
// they are read back.
VoiceFolderPlan voice(const std::string& key) {
  VoiceFolderPlan s;
  s.key = key;
  s.displayName = "みどり";
  s.dialect = Dialect::kansai;
  s.infoType = InfoType::infox;
  s.color = "ff2e8b57";
  s.sampleRate = 24000;
  s.styles = {VoiceStylePlan{"joy", "喜び", "ffffa500", 3.0, 1.1, 1.0, 0.5},
              VoiceStylePlan{"calm", "落ち着き", "ff4682b4", -2.0, 0.9, 0.9, -0.5}};
  return s;
}

class MakeVoiceTest : public ::testing::Test {
 protected:
  // `error` may be left null when a test needs just the outcome.
  std::optional<fs::path> make(const VoiceFolderPlan& s, std::string* error = nullptr) {
    return VoiceFolderMaker::make(dir.path(), s, keys, error);
  }
  TempDir dir;
  FileInfoKeySource keys = test::repositoryKeySource();
  test::RecordingLog log;
};

TEST_F(MakeVoiceTest, FolderIsAnInstallableVoice) {
  const auto folder = make(voice("midori"));
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, dir.path() / "Voice" / "midori");

  const auto voiceFile = standin::VoiceFile::read(*folder / "midori.vaxovdic");
  ASSERT_TRUE(voiceFile.voice) << voiceFile.error;
  EXPECT_EQ(voiceFile.voice->sampleRate, 24000);
  ASSERT_EQ(voiceFile.voice->styles.size(), 2u);
  // The dictionary stores the style's id as its name; the Japanese display name is found in the
  // info file.
  EXPECT_EQ(voiceFile.voice->styles[1].name, "calm");
  EXPECT_DOUBLE_EQ(voiceFile.voice->styles[1].pitchSemitones, -2.0);

  // The info file is deciphered with the same key source that the maker used, which this step
  // depends on.
  const auto asset = VoiceFolder::toAsset(folder->string(), log, keys);
  ASSERT_TRUE(asset);
  const VoiceDicInfo& info = asset->info();
  EXPECT_EQ(info.name(), "みどり");
  EXPECT_EQ(info.dialect(), Dialect::kansai);
  EXPECT_EQ(info.infoType(), InfoType::infox);
  EXPECT_EQ(info.samplesPerSec(), 24000);
  EXPECT_EQ(info.backgroundColor(), "ff2e8b57");
  // The plan sets no feature name, so the maker builds one from the key.
  EXPECT_EQ(info.featureName(), "standin-midori");
  EXPECT_EQ(info.prosodyInjection(), ProsodyInjection::enabled);
  EXPECT_EQ(info.styles(), (std::vector<StyleDefinition>{StyleDefinition("joy", "喜び", "ffffa500"),
                                                         StyleDefinition("calm", "落ち着き", "ff4682b4")}));
  EXPECT_TRUE(fs::exists(*folder / "infox.bin"));
  EXPECT_FALSE(fs::exists(*folder / "info.bin"));

  const IllustModel& illust = *asset->illust();
  EXPECT_EQ(illust.path(), (*folder / "images.dat").string());
  // The plan's colour is `ff2e8b57`; the leading `ff` is dropped here and 2e8b57 remains.
  EXPECT_EQ(illust.bgColor(), 0x2e8b57);
  EXPECT_EQ(illust.images().size(), 13u);  // icon and six mouths with eyes open and closed
  // A PNG file starts with a non-text byte followed by these three letters, so the comparison
  // begins at index 1.
  EXPECT_EQ(illust.getIllust(ImageType::foreground)->substr(1, 3), "PNG");
}

TEST_F(MakeVoiceTest, RemakingWithTheOtherKindsReplacesWhatWouldWin) {
  ASSERT_TRUE(make(voice("midori")));
  // The same key leads to the same folder, which still holds infox.bin and images.dat from the
  // first run.
  VoiceFolderPlan again = voice("midori");
  again.infoType = InfoType::info;
  again.illust = IllustStorage::folder;
  again.displayName = "Midori 2";
  const auto folder = make(again);
  ASSERT_TRUE(folder);
  // Left in place, the old files would be preferred to the new info.bin and images folder, and the
  // voice would keep its former name and pictures.
  EXPECT_FALSE(fs::exists(*folder / "infox.bin"));
  EXPECT_FALSE(fs::exists(*folder / "images.dat"));
  EXPECT_TRUE(fs::exists(*folder / "images" / "N" / "CloseEyes" / "1_0_5.png"));
  const auto asset = VoiceFolder::toAsset(folder->string(), log, keys);
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->info().name(), "Midori 2");
  EXPECT_EQ(asset->illust()->images().size(), 13u);
}

TEST_F(MakeVoiceTest, RefusesUnsafeKeysBadColoursAndAMissingPassword) {
  std::string error;
  // The key becomes a folder name below Voice, so an empty key, a parent reference or a separator
  // would point somewhere else.
  for (const char* key : {"", "..", "../escape", "a/b"}) {
    EXPECT_FALSE(make(voice(key), &error)) << key;
  }
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape"));
  VoiceFolderPlan badColour = voice("x");
  // Colours in these plans are eight hex digits without a sign in front.
  badColour.color = "#fff";
  EXPECT_FALSE(make(badColour, &error));
  EXPECT_FALSE(VoiceFolderMaker::make(dir.path(), voice("y"), test::FixedKeySource(std::nullopt), &error));
  // `error` is reused by each call, so this is the message of the last one.
  EXPECT_EQ(error, "keyを取得できませんでした");
}

TEST_F(MakeVoiceTest, WriteFailureIsReportedNotThrown) {
  // The info file's "_temp" sibling is a folder, so its write cannot succeed.
  fs::create_directories(dir / "Voice" / "k" / "info.bin_temp" / "x");
  VoiceFolderPlan s = voice("k");
  // The helper's plan asks for infox; with info, the write runs into the blocked name.
  s.infoType = InfoType::info;
  std::string error;
  EXPECT_FALSE(make(s, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tavrin
