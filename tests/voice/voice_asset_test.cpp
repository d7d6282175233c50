#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/log/my_logger_log_sink.h"
#include "illust/illust_model_converter.h"
#include "support/temp_dir.h"
#include "voice/info_bin.h"
#include "voice/info_bin_writer.h"
#include "voice/lang_asset_manager.h"
#include "voice/voice_asset_manager.h"
#include "voice/voice_folder.h"
#include "voice_folder_maker.h"
#include "voice_test_support.h"

namespace tavrin {
namespace {

using Level = LogSink::Level;
using test::TempDir;
namespace fs = std::filesystem;

class VoiceFolderTest : public ::testing::Test {
 protected:
  std::string make(const std::string& key, IllustStorage illust = IllustStorage::none,
                   InfoType infoType = InfoType::info) {
    VoiceFolderPlan voice;
    voice.key = key;
    voice.displayName = "Voice " + key;
    voice.illust = illust;
    voice.infoType = infoType;
    voice.color = "ff336699";
    std::string error;
    const auto folder = VoiceFolderMaker::make(dir.path(), voice, keys, &error);
    EXPECT_TRUE(folder) << error;
    return folder ? folder->string() : std::string();
  }

  // Rewrites the folder's info file with a changed record.
  void rewriteInfo(const std::string& folder, const std::function<VoiceDicInfo(VoiceDicInfo)>& change) {
    const std::string path = VoiceFolder::infoPath(folder);
    ASSERT_EQ(InfoBinWriter::write(path, change(InfoBin::read(path, keys)), keys), Outcome::success());
  }

  TempDir dir;
  FileInfoKeySource keys = test::repositoryKeySource();
  test::RecordingLog log;
};

TEST_F(VoiceFolderTest, CompleteFolderYieldsItsAsset) {
  const std::string folder = make("aoi", IllustStorage::package);
  const auto asset = VoiceFolder::toAsset(folder, log, keys);
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->dicName(), "aoi");
  EXPECT_EQ(asset->dicPath(), (fs::path(folder) / "aoi.vaxovdic").string());
  EXPECT_EQ(asset->engine(), TtsEngineEnum::morvek);
  EXPECT_EQ(asset->f0(), 220);
  EXPECT_EQ(asset->info().name(), "Voice aoi");
  EXPECT_EQ(asset->illust()->path(), (fs::path(folder) / "images.dat").string());
  EXPECT_EQ(asset->illust()->bgColor(), 0x336699);
  EXPECT_TRUE(log.has(Level::debug, "Loading aoi\n    path: " + asset->dicPath() + "\n    illust: " + folder +
                                        "/images.dat\n    info: " + folder + "/info.bin"));
}

TEST_F(VoiceFolderTest, InfoxWinsOverInfo) {
  const std::string folder = make("aoi", IllustStorage::none, InfoType::infox);
  // An older info.bin beside it names the voice differently.
  ASSERT_EQ(InfoBinWriter::write(fs::path(folder) / "info.bin", VoiceDicInfo().withName("old"), keys),
            Outcome::success());
  const auto asset = VoiceFolder::toAsset(folder, log, keys);
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->info().infoType(), InfoType::infox);
  EXPECT_EQ(asset->info().name(), "Voice aoi");
}

TEST_F(VoiceFolderTest, RenamedFolderFailsTheFolderTest) {
  const std::string folder = make("aoi");
  const std::string renamed = (dir.path() / "Voice" / "midori").string();
  fs::rename(folder, renamed);
  EXPECT_FALSE(VoiceFolder::toAsset(renamed, log, keys));
  EXPECT_TRUE(log.has(Level::debug, renamed + "/midori.vaxovdic が存在していません"));
  EXPECT_TRUE(log.has(Level::error, "Illegal configuration.\n    " + renamed));
}

TEST_F(VoiceFolderTest, FolderWithoutInfoFileLogsBothNames) {
  const std::string folder = make("aoi");
  fs::remove(fs::path(folder) / "info.bin");
  EXPECT_FALSE(VoiceFolder::checkConfig(folder, log));
  EXPECT_TRUE(log.has(Level::debug, folder + "/infox.bin および " + folder + "/info.bin のどちらも存在していません"));
}

TEST_F(VoiceFolderTest, WithoutPackageTheIllustrationsFolderIsUsedEvenIfMissing) {
  const std::string folder = make("aoi", IllustStorage::none);
  EXPECT_EQ(VoiceFolder::illustPath(folder), folder + "/images");
  const auto asset = VoiceFolder::toAsset(folder, log, keys);
  ASSERT_TRUE(asset);
  EXPECT_TRUE(asset->illust()->isEmpty());
  EXPECT_EQ(asset->illust()->path(), std::nullopt);
}

TEST_F(VoiceFolderTest, RejectedVoicesLogWhy) {
  const std::string english = make("en");
  rewriteInfo(english, [](VoiceDicInfo info) { return info.withLanguage(Language::americanEnglish); });
  EXPECT_FALSE(VoiceFolder::toAsset(english, log, keys));
  EXPECT_TRUE(log.has(Level::error, "en is not Japanese dic."));

  const std::string replaced = make("rep");
  test::TempDir::writeFile(fs::path(replaced) / "rep.vaxovdic", "another voice");
  EXPECT_FALSE(VoiceFolder::toAsset(replaced, log, keys));
  EXPECT_TRUE(log.has(Level::error, "rep is illegal dic."));

  const std::string damaged = make("dmg");
  test::TempDir::writeFile(fs::path(damaged) / "info.bin", std::string(40, 'x'));
  EXPECT_FALSE(VoiceFolder::toAsset(damaged, log, keys));
  EXPECT_TRUE(log.has(Level::error, "Failed to load dmg info."));
}

// Read together, the folders still give their assets and their log lines in the folders' order,
// as reading them one after another does.
TEST_F(VoiceFolderTest, FoldersReadTogetherKeepTheirOrderAndTheirLogs) {
  std::vector<std::string> folders;
  for (const std::string key : {"aoi", "rep", "ki", "gone", "midori", "momo", "dmg", "sora"}) {
    folders.push_back(make(key, key == "ki" ? IllustStorage::package : IllustStorage::none));
  }
  test::TempDir::writeFile(fs::path(folders[1]) / "rep.vaxovdic", "another voice");
  fs::remove_all(folders[3]);
  test::TempDir::writeFile(fs::path(folders[6]) / "info.bin", std::string(40, 'x'));

  test::RecordingLog oneByOne;
  std::vector<std::optional<std::string>> expected;
  for (const std::string& folder : folders) {
    const auto asset = VoiceFolder::toAsset(folder, oneByOne, keys);
    expected.push_back(asset ? std::optional(asset->dicName()) : std::nullopt);
  }
  ASSERT_EQ(expected, (std::vector<std::optional<std::string>>{"aoi", std::nullopt, "ki", std::nullopt, "midori",
                                                               "momo", std::nullopt, "sora"}));

  const auto assets = VoiceFolder::toAssets(folders, log, keys);
  std::vector<std::optional<std::string>> names;
  for (const auto& asset : assets) names.push_back(asset ? std::optional(asset->dicName()) : std::nullopt);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(log.entries, oneByOne.entries);
  EXPECT_EQ(assets[2]->illust()->bgColor(), 0x336699);
  EXPECT_TRUE(VoiceFolder::toAssets({}, log, keys).empty());
}

TEST(VoiceAssetTest, PlaceholderHasDefaultsAndItsOwnIllustration) {
  const VoiceAsset a = VoiceAsset::fromDicName("k");
  EXPECT_EQ(a.dicName(), "k");
  EXPECT_EQ(a.dicPath(), "");
  EXPECT_EQ(a.info(), VoiceDicInfo());
  EXPECT_EQ(a.info().dialect(), Dialect::standard);
  EXPECT_TRUE(a.illust()->isEmpty());
  EXPECT_NE(a, VoiceAsset::fromDicName("k"));  // illustrations compare by identity
  EXPECT_EQ(a, a.withInfo(a.info()));
  const auto json = a.toJson();
  EXPECT_EQ(json["engine"], "Morvek5");
  EXPECT_EQ(json["f0"], 220);
  EXPECT_EQ(json["illust"].dump(), R"({"illustPackage":{}})");
  EXPECT_EQ(json["info"], VoiceDicInfo().toJson());
}

TEST(AssetRegistryTest, DuplicateKeyFailsAndKeepsTheFirst) {
  VoiceAssetManager voices;
  voices.add(VoiceAsset::fromDicName("a"));
  const VoiceAsset second = VoiceAsset::fromDicName("a").withDicPath("/other");
  try {
    voices.add(second);
    FAIL() << "a duplicate key was added";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "音声辞書名が重複しています");
  }
  EXPECT_EQ(voices.at("a").dicPath(), "");

  LangAssetManager langs;
  langs.add(LangAsset("standard", "/s"));
  EXPECT_THROW(langs.add(LangAsset("standard", "/t")), std::invalid_argument);
  EXPECT_EQ(langs.at("standard").dicPath(), "/s");
}

TEST(AssetRegistryTest, ListKeepsInsertionOrderAfterRemoval) {
  VoiceAssetManager voices;
  for (const char* key : {"A", "B", "C"}) voices.add(VoiceAsset::fromDicName(key));
  voices.remove("B");
  voices.remove("missing");
  const auto list = voices.voiceAssetList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].dicName(), "A");
  EXPECT_EQ(list[1].dicName(), "C");
  EXPECT_FALSE(voices.contains("B"));
}

TEST(AssetRegistryTest, AbsentKeysFailWithTheirMessages) {
  VoiceAssetManager voices;
  LangAssetManager langs;
  try {
    voices.at("x");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "存在しないボイスです");
  }
  try {
    langs.at("x");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "存在しない言語辞書です。");
  }
}

TEST(IllustModelTest, ColourTexts) {
  EXPECT_EQ(IllustModel::parseColor(" #ff 8800\n"), 0xff8800);
  const struct {
    const char* text;
    const char* message;  // nullptr: any parse failure
  } bad[] = {{"ff8800", "Invalid color code format"},
             {"#ff88", "Invalid color code length"},
             {"#-12345", "Invalid color code range"},
             {"#gg0000", nullptr}};
  for (const auto& c : bad) {
    try {
      IllustModel::parseColor(c.text);
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& e) {
      if (c.message) {
        EXPECT_STREQ(e.what(), c.message) << c.text;
      }
    }
  }
}

TEST(IllustModelTest, StoredFormKeepsThePathAndMissingPathsGiveEmptySets) {
  TempDir dir;
  const fs::path folder = dir / "with space";
  fs::create_directories(folder / "N");
  TempDir::writeFile(folder / "N" / "1_1_0.png", "png");
  TempDir::writeFile(folder / "bgcolor.txt", "#123456");
  test::RecordingLog log;
  const IllustModel model(folder.string(), &log);
  EXPECT_EQ(model.path(), folder.string());
  EXPECT_EQ(model.bgColor(), std::nullopt);  // a folder has no background colour
  EXPECT_EQ(model.getIllust(ImageType::foreground), "png");

  const auto json = IllustModelConverter::toJson(model);
  EXPECT_NE(json["illustPackage"]["path"].get<std::string>().find("with%20space"), std::string::npos);
  EXPECT_EQ(IllustModelConverter::fromJson(json, &log)->path(), folder.string());

  EXPECT_EQ(IllustModelConverter::toJson(IllustModel()).dump(), R"({"illustPackage":{}})");
  EXPECT_EQ(IllustModelConverter::fromJson(nullptr, &log)->path(), std::nullopt);
  EXPECT_EQ(IllustModelConverter::fromJson(nlohmann::ordered_json::parse(R"({"illustPackage":{}})"), &log)->path(),
            std::nullopt);
  EXPECT_EQ(IllustModel((dir / "none").string(), &log).path(), std::nullopt);
}

TEST(IllustModelTest, DamagedPackageKeepsNoPath) {
  TempDir dir;
  TempDir::writeFile(dir / "images.dat", "not a zip");
  test::RecordingLog log;
  const IllustModel model((dir / "images.dat").string(), &log);
  EXPECT_EQ(model.path(), std::nullopt);
  EXPECT_TRUE(log.has(Level::warning, "Failed to read illust.\n    path: " + (dir / "images.dat").string()));
}

TEST(LoggerVoiceLogTest, EntriesReachTheApplicationLogAboveDebug) {
  TempDir dir;
  std::ostringstream console;
  {
    auto logger = MyLogger::create(dir / "app.log", console);
    MyLoggerLogSink log(*logger);
    log.debug("hidden line");
    log.error("Illegal configuration.");
    logger->close();
  }
  const std::string text = TempDir::readFile(dir / "app.log");
  EXPECT_NE(text.find("Illegal configuration."), std::string::npos);
  EXPECT_EQ(text.find("hidden line"), std::string::npos);
}

}  // namespace
}  // namespace tavrin
