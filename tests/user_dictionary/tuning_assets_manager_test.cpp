// The tuning-asset set under an enabled configuration, against a fake engine on real files.
#include "user_dictionary/tuning_assets_manager.h"

#include <gtest/gtest.h>

#include "core/archive/archive_processor.h"
#include "core/archive/tar_decoder_ex.h"
#include "core/archive/tar_encoder_ex.h"
#include "fake_user_dictionary_engine.h"
#include "support/recording_log.h"
#include "support/started_task.h"
#include "support/temp_dir.h"
#include "user_dictionary/user_dictionaries_manager.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using test::finish;
using test::TempDir;

class TuningProject : public ProjectFilePathSource {
 public:
  std::optional<fs::path> projectFilePath() const override { return file; }
  std::optional<fs::path> file;
};

const auto kEnabled = EnvironmentUserDicConfig::fromString("TuningAssets.vaxotuning:vaxotuning:1.0:^1.0.0");

// A tar holding a tuning-asset set whose metadata file holds `metadata`.
std::string tuningFile(const std::string& metadata) {
  Archive archive;
  ArchiveEntry entry;
  entry.name = "./TuningAssets.metadata";
  entry.content = metadata;
  archive.addFile(entry);
  return TarEncoderEx().encode(archive);
}

class TuningAssetsTest : public testing::Test {
 protected:
  TempDir dir;
  test::FakeUserDictionaryEngine engine;
  DictionaryWriter writer{engine};
  test::RecordingLog log;
  TuningProject project;
  fs::path work = dir / "UserDic" / "TuningAssets";
  UserDictionariesManager set{engine, writer, log, project, dir / "bin", work, kEnabled};
  TuningAssetsManager& assets = set.tuningAssetsManager();

  std::string fileIn(const fs::path& path) { return TempDir::readFile(path); }
};

TEST_F(TuningAssetsTest, ANewSetIsSavedAndLoadedBack) {
  ASSERT_EQ(finish(assets.createNew()), TesmoErrorCode::ok);
  EXPECT_EQ(engine.registered.size(), 3u);
  const auto word = fileIn(TuningAssetsManager::wdicPathIn(work));
  const auto phrase = fileIn(TuningAssetsManager::pdicPathIn(work));
  const auto symbol = fileIn(TuningAssetsManager::sdicPathIn(work));
  EXPECT_FALSE(phrase.empty());

  const auto file = dir / "TuningFiles" / "mine.vaxotuning";
  ASSERT_EQ(finish(assets.save(file)), TesmoErrorCode::ok);
  EXPECT_EQ(assets.filePath(), file);
  std::vector<std::string> names;
  const auto archive = TarDecoderEx().decodeBytes(fileIn(file));
  for (const auto& entry : archive.entries()) names.push_back(entry.name);
  // Each folder's own items in name order, then its sub-folders' contents.
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "./TuningAssets/", "./TuningAssets.metadata", "./TuningAssets/Morvek/", "./TuningAssets/Morvek/ekdic/",
                "./TuningAssets/Morvek/wdic_utf8/", "./TuningAssets/Morvek/ekdic/phrase.ekdic",
                "./TuningAssets/Morvek/ekdic/symbol.ekdic", "./TuningAssets/Morvek/wdic_utf8/word.wdic"}));

  finish(assets.clear());
  EXPECT_FALSE(fs::exists(work));
  EXPECT_TRUE(engine.registered.empty());
  EXPECT_EQ(assets.filePath(), std::nullopt);

  ASSERT_EQ(finish(assets.createNew(file)), TesmoErrorCode::ok);
  EXPECT_EQ(assets.filePath(), file);
  EXPECT_EQ(assets.loadedVersion(), "1.0");
  EXPECT_EQ(fileIn(TuningAssetsManager::metadataPathIn(work)), "VERSION=1\nREVISED=0");
  EXPECT_EQ(fileIn(TuningAssetsManager::wdicPathIn(work)), word);
  EXPECT_EQ(fileIn(TuningAssetsManager::pdicPathIn(work)), phrase);
  EXPECT_EQ(fileIn(TuningAssetsManager::sdicPathIn(work)), symbol);
  EXPECT_EQ(engine.registered.size(), 3u);
}

TEST_F(TuningAssetsTest, GettersGiveTheSetsManagersWhenEnabled) {
  EXPECT_EQ(&set.wordDictionaryManager(), assets.wordDictionaryManager());
  EXPECT_EQ(&set.phraseDictionaryManager(), assets.phraseDictionaryManager());
  EXPECT_EQ(&set.symbolPauseDictionaryManager(), assets.symbolPauseDictionaryManager());
  EXPECT_NE(&set.textBlockPhraseDictionaryManager(), assets.phraseDictionaryManager());
}

TEST_F(TuningAssetsTest, RefusedFilesLeaveOnlyAFreshSet) {
  struct Case {
    std::string label;
    std::string bytes;
    TesmoErrorCode expected;
  };
  const std::vector<Case> cases = {
      {"version 0", tuningFile("VERSION=0\nREVISED=0"), TesmoErrorCode::formatError},
      {"unsupported version", tuningFile("VERSION=2\nREVISED=0"), TesmoErrorCode::formatError},
      {"no metadata", TarEncoderEx().encode(Archive{}), TesmoErrorCode::formatError},
      {"not a tar", std::string(100, 'x'), TesmoErrorCode::formatError},
      {"escaping member",
       [] {
         Archive archive;
         archive.addFile(ArchiveEntry{"../outside.txt", "x"});
         return TarEncoderEx().encode(archive);
       }(),
       TesmoErrorCode::formatError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir::writeFile(dir / "in.vaxotuning", c.bytes);
    EXPECT_EQ(finish(assets.createNew(dir / "in.vaxotuning")), c.expected);
    EXPECT_EQ(assets.filePath(), std::nullopt);
    EXPECT_FALSE(fs::exists(TuningAssetsManager::metadataPathIn(work)));
    EXPECT_FALSE(fs::exists(dir / "UserDic" / "outside.txt"));
    EXPECT_TRUE(fs::exists(TuningAssetsManager::wdicPathIn(work)));
  }
  EXPECT_EQ(finish(assets.createNew(dir / "missing.vaxotuning")), TesmoErrorCode::notExist);
  EXPECT_TRUE(log.containsText(LogSink::Level::warning, "missing.vaxotuning is not exist."));
}

TEST_F(TuningAssetsTest, RelativePathsLieInTheProjectFolder) {
  project.file = dir / "project" / "p.vaxoeprojx";
  ASSERT_EQ(finish(assets.createNew()), TesmoErrorCode::ok);
  ASSERT_EQ(finish(assets.save("assets.vaxotuning")), TesmoErrorCode::ok);
  EXPECT_TRUE(fs::exists(dir / "project" / "assets.vaxotuning"));
  EXPECT_EQ(assets.filePath(), fs::path("assets.vaxotuning"));
  EXPECT_EQ(assets.tuningAssetsAbsFilePath(), dir / "project" / "assets.vaxotuning");
}

TEST(TuningAssetsMetadata, OnlyTwoWellFormedLinesGiveAVersion) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"VERSION=1\nREVISED=0", "1.0"},          {"VERSION=3\nREVISED=12", "3.12"},
      {"VERSION=0\nREVISED=0", std::nullopt},   {"VERSION=1\nREVISED=-1", std::nullopt},
      {"VERSION=1\nREVISED=0\n", std::nullopt}, {"VERSION=1\nREVISION=0", std::nullopt},
      {"VERSION=one\nREVISED=0", std::nullopt}, {"", std::nullopt},
  };
  TempDir dir;
  for (const auto& [text, expected] : cases) {
    TempDir::writeFile(dir / "TuningAssets.metadata", text);
    EXPECT_EQ(TuningAssetsManager::readMetadata(dir / "TuningAssets.metadata"), expected) << text;
  }
  EXPECT_EQ(TuningAssetsManager::readMetadata(dir / "absent"), std::nullopt);
}

TEST(TuningAssetsVersion, AConfiguredVersionWithoutAPointMakesSaveFail) {
  TempDir dir;
  test::RecordingLog log;
  TuningAssetsManager assets(log, dir / "work", EnvironmentUserDicConfig::fromString("t.tar:tar:1:^1.0.0"));
  EXPECT_EQ(finish(assets.save(dir / "out.tar")), TesmoErrorCode::unknownError);
  EXPECT_FALSE(fs::exists(dir / "out.tar"));
  EXPECT_TRUE(log.containsText(LogSink::Level::error, "Failed to save TuningFile\n(\""));
}

// As the editor ships, the tuning assets are off: the set's own managers serve, and nothing is made.
TEST(TuningAssetsShipping, TheShippingConfigurationKeepsTheSetOff) {
  TempDir dir;
  test::FakeUserDictionaryEngine engine;
  DictionaryWriter writer{engine};
  test::SilentLog log;
  TuningProject project;
  UserDictionariesManager set{engine, writer, log, project, dir / "bin", dir / "work"};
  auto& assets = set.tuningAssetsManager();
  EXPECT_FALSE(assets.isEnabled());
  EXPECT_NE(&set.wordDictionaryManager(), assets.wordDictionaryManager());
  EXPECT_NE(&set.phraseDictionaryManager(), assets.phraseDictionaryManager());
  EXPECT_NE(&set.symbolPauseDictionaryManager(), assets.symbolPauseDictionaryManager());
  EXPECT_EQ(finish(assets.createNew()), TesmoErrorCode::unknownError);
  EXPECT_EQ(finish(assets.save(dir / "out.tar")), TesmoErrorCode::unknownError);
  EXPECT_FALSE(fs::exists(dir / "work"));
  EXPECT_FALSE(fs::exists(dir / "out.tar"));
  EXPECT_TRUE(engine.registered.empty());
}

}  // namespace
}  // namespace tavrin
