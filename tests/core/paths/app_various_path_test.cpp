#include "core/paths/app_various_path.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>

#include "core/app_error.h"
#include "core/paths/standard_path_service.h"
#include "platform/registry.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

class FixedPathService : public PathService {
 public:
  FixedPathService(std::optional<std::string> support, std::optional<std::string> documents)
      : support_(std::move(support)), documents_(std::move(documents)) {}
  std::optional<std::string> applicationSupportDirectory() const override { return support_; }
  std::optional<std::string> documentsDirectory() const override { return documents_; }

 private:
  std::optional<std::string> support_;
  std::optional<std::string> documents_;
};

class AppVariousPathTest : public ::testing::Test {
 protected:
  void SetUp() override { Registry::reset(); }
  void TearDown() override { Registry::reset(); }
};

std::string messageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

TEST_F(AppVariousPathTest, EveryAccessorFromInjectedFolders) {
  AppVariousPath::init(FixedPathService("/A", "/D"));
  const std::vector<std::pair<fs::path, std::string>> table = {
      {AppVariousPath::defaultAppSettingsDir(), "/A/Preferences"},
      {AppVariousPath::documentsDir(), "/D"},
      {AppVariousPath::defaultAppDocumentsDir(), "/D/Vaxo/TAVRIN Editor/2.0"},
      {AppVariousPath::defaultDictionaryDir(), "/A"},
      {AppVariousPath::defaultAppDynamicLibrary(), "/A/Lib/Morvek/libmorvek_engine.so"},
      {AppVariousPath::defaultAudioDynamicLibrary(), "/A/Lib/Audio/.libs/libportaudio.so"},
      {AppVariousPath::defaultResamplerDynamicLibrary(), "/A/Lib/Resampler/libresampler.so"},
      {AppVariousPath::appSettingsJson(), "/A/Preferences/app_settings.json"},
      {AppVariousPath::textBlockTemporaryDir(), "/A/Preferences/TextBlockTemp"},
      {AppVariousPath::defaultExternalAudioSettingsJson(), "/A/Preferences/external_audio/external_audio.json"},
      {AppVariousPath::externalAudioEkdic(), "/A/Preferences/external_audio/bin/external_audio.ekdic"},
      {AppVariousPath::tmpUserDicPath(), "/A/Preferences/UserDic"},
      {AppVariousPath::binWdicPath(), "/A/Preferences/UserDic/WordDictionaries/bin"},
      {AppVariousPath::tuningAssetsDir(), "/A/Preferences/UserDic/TuningAssets"},
      {AppVariousPath::tuningAssetsMetaDataPath(), "/A/Preferences/UserDic/TuningAssets/TuningAssets.metadata"},
      {AppVariousPath::tuningAssetsMorvekDirPath(), "/A/Preferences/UserDic/TuningAssets/TuningAssets/Morvek"},
      {AppVariousPath::tuningAssetsMorvekSdicPath(),
       "/A/Preferences/UserDic/TuningAssets/TuningAssets/Morvek/ekdic/symbol.ekdic"},
      {AppVariousPath::tuningAssetsMorvekPdicPath(),
       "/A/Preferences/UserDic/TuningAssets/TuningAssets/Morvek/ekdic/phrase.ekdic"},
      {AppVariousPath::tuningAssetsMorvekWdicPath(),
       "/A/Preferences/UserDic/TuningAssets/TuningAssets/Morvek/wdic_utf8/word.wdic"},
      {AppVariousPath::wdicPath(), "/D/Vaxo/TAVRIN Editor/2.0/UserDic/WordDictionaries/user.wdic"},
      {AppVariousPath::pdicPath(), "/D/Vaxo/TAVRIN Editor/2.0/UserDic/PhraseDictionaries/user.pdic"},
      {AppVariousPath::sdicPath(), "/D/Vaxo/TAVRIN Editor/2.0/UserDic/SymbolDictionaries/user.sdic"},
      {AppVariousPath::langDir(), "/A/Lang"},
      {AppVariousPath::voiceDir(), "/A/Voice"},
  };
  for (const auto& [actual, expected] : table) EXPECT_EQ(actual.string(), expected);
  EXPECT_EQ(messageOf([] { AppVariousPath::masterWdicPath(); }), "非サポートのユーザー辞書です。");
  EXPECT_EQ(messageOf([] { AppVariousPath::tuningAssetsPath(); }), "非サポートのユーザー辞書です。");
}

TEST_F(AppVariousPathTest, SecondInitFailsAndKeepsTheFirstValues) {
  AppVariousPath::init(FixedPathService("/A", "/D"));
  EXPECT_EQ(messageOf([] { AppVariousPath::init(FixedPathService("/B", "/E")); }),
            "Field '_defaultAppSettingsDir' has already been initialized.");
  EXPECT_EQ(AppVariousPath::voiceDir(), fs::path("/A/Voice"));
}

TEST_F(AppVariousPathTest, MissingOrEmptyFoldersFailBeforeAnythingIsSet) {
  const std::vector<FixedPathService> cases = {{std::nullopt, "/D"}, {"/A", std::nullopt}, {"", "/D"}, {"/A", ""}};
  for (const auto& service : cases) {
    EXPECT_EQ(messageOf([&] { AppVariousPath::init(service); }), "Path not exist.");
    EXPECT_THROW(AppVariousPath::appSettingsJson(), StateError);
  }
  AppVariousPath::init(FixedPathService("/A", "/D"));  // a failed init leaves init possible
  EXPECT_EQ(AppVariousPath::langDir(), fs::path("/A/Lang"));
}

TEST_F(AppVariousPathTest, ReadingBeforeInitAndOtherSystemsFail) {
  EXPECT_EQ(messageOf([] { AppVariousPath::voiceDir(); }), "Field '_defaultDictionaryDir' has not been initialized.");
  EXPECT_EQ(messageOf([] { AppVariousPath::init(FixedPathService("/A", "/D"), OperatingSystem::other); }),
            "This OS is Not Supported");
  EXPECT_EQ(AppVariousPath::currentOperatingSystem(), OperatingSystem::gnuLinux);
}

TEST_F(AppVariousPathTest, StandardFoldersComeFromTheXdgDataFolderAndAreCreated) {
  test::TempDir home;
  const char* oldData = std::getenv("XDG_DATA_HOME");
  const std::string saved = oldData ? oldData : "";
  setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
  const auto support = StandardPathService().applicationSupportDirectory();
  if (oldData)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(support.has_value());
  EXPECT_EQ(fs::path(*support), home.path() / "data" / "Vaxo" / "TAVRIN2 Editor");
  EXPECT_TRUE(fs::is_directory(*support));
}

}  // namespace
}  // namespace tavrin
