#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/operator/engine_operator.h"
#include "platform/qt_clock.h"
#include "platform/registry.h"
#include "support/core_application.h"
#include "support/fixed_engine_settings.h"
#include "support/recording_log.h"
#include "support/standin_fixture.h"
#include "support/temp_dir.h"
#include "voice/info_bin.h"
#include "voice/info_bin_writer.h"
#include "voice/lang_dictionary_manager.h"
#include "voice/voice_dictionary_manager.h"
#include "voice_folder_maker.h"
#include "voice_test_support.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using Level = LogSink::Level;

// Installed dictionaries as the set-up makes them, loaded into the stand-in engine through the real
// engine worker and operator, in the application's start-up order, and unloaded at the end.
class VoiceStandinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(test::StandinFixture::kSystemDictionary)) GTEST_SKIP() << "no system analysis dictionary";
    test::CoreApplication::ensure();
    test::StandinFixture::makeLangDictionary(dir.path(), "standard");
    for (const char* key : {"hana", "sora"}) {
      VoiceFolderPlan voice;
      voice.key = key;
      voice.displayName = key;
      voice.illust = IllustStorage::none;
      voice.styles = {VoiceStylePlan{"normal", "ふつう"}};
      std::string error;
      ASSERT_TRUE(VoiceFolderMaker::make(dir.path(), voice, keys, &error)) << error;
    }
    op = std::make_unique<EngineOperator>(engineLog, settings, TAVRIN_STANDIN_ENGINE_PATH, clock);
    QCoro::waitFor(op->init());
  }

  void TearDown() override {
    if (op) QCoro::waitFor(op->dispose());
    Registry::reset();
  }

  static std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  test::TempDir dir;
  FileInfoKeySource keys = test::repositoryKeySource();
  test::RecordingLog log;
  std::shared_ptr<test::SilentLog> engineLog = std::make_shared<test::SilentLog>();
  std::shared_ptr<test::FixedEngineSettings> settings = std::make_shared<test::FixedEngineSettings>();
  QtClock clock;
  std::unique_ptr<EngineOperator> op;
  LoadedDicNameListNotifier loaded;
};

TEST_F(VoiceStandinTest, InstalledDictionariesLoadAtStartAndUnloadAtTheEnd) {
  VoiceDictionaryManager voices(log, *op, keys, loaded);
  LangDictionaryManager langs(log, *op);

  const auto voiceAssets = voices.genVoiceAssets(entries(dir / "Voice"));
  QCoro::waitFor(langs.loadDictionaries(langs.genLangAssets(entries(dir / "Lang"))));
  const auto versions = QCoro::waitFor(langs.getLoadedDicVersionMap());
  EXPECT_EQ(versions, (std::vector<std::pair<std::string, std::string>>{{"standard", "1.0.0"}}));

  // Voice loading goes on in the background; a normal command issued meanwhile overtakes the
  // voice loads still waiting on the low queue.
  auto loading = voices.loadDictionaries([&](const VoiceAsset& a) { loaded.addDicName(a.dicName()); }, voiceAssets);
  std::vector<std::string> loadedWhenVersionCame;
  // The coroutine's captures live in the closure, which must outlive the task.
  const auto askVersion = [&]() -> QCoro::Task<void> {
    co_await op->getLangDicVersion("standard");
    loadedWhenVersionCame = loaded.value();
  };
  auto version = askVersion();
  QCoro::waitFor(version);
  QCoro::waitFor(loading);
  EXPECT_LE(loadedWhenVersionCame.size(), 1u);
  EXPECT_EQ(loaded.value(), (std::vector<std::string>{"hana", "sora"}));
  EXPECT_TRUE(log.has(Level::info, "Loaded standard"));
  EXPECT_TRUE(log.has(Level::info, "Loaded hana"));
  EXPECT_TRUE(log.has(Level::info, "Loaded sora"));

  std::vector<std::string> all;
  for (const auto& a : langs.langAssetManager().langAssetList()) all.push_back(a.dicName());
  for (const auto& a : voices.voiceAssetManager().voiceAssetList()) all.push_back(a.dicName());
  QCoro::waitFor(op->unloadDics(all));
  EXPECT_EQ(QCoro::waitFor(op->unloadSystemDic("hana", SystemDictionaryTypeEnum::voice)), TesmoErrorCode::noLoaded);
  EXPECT_EQ(QCoro::waitFor(op->unloadSystemDic("standard", SystemDictionaryTypeEnum::lang)), TesmoErrorCode::noLoaded);
}

TEST_F(VoiceStandinTest, UnloadingOneVoiceMakesItUnplayable) {
  VoiceDictionaryManager voices(log, *op, keys, loaded);
  QCoro::waitFor(voices.loadDictionaries([&](const VoiceAsset& a) { loaded.addDicName(a.dicName()); },
                                         voices.genVoiceAssets(entries(dir / "Voice"))));
  const auto removed = QCoro::waitFor(voices.unloadDictionary("hana"));
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->dicName(), "hana");
  EXPECT_EQ(loaded.value(), std::vector<std::string>{"sora"});
  // The engine no longer holds it, so a second unload is refused and changes nothing.
  EXPECT_EQ(QCoro::waitFor(voices.unloadDictionary("hana")), std::nullopt);
  EXPECT_TRUE(log.has(Level::error, "Unloading of hana failed."));
}

TEST_F(VoiceStandinTest, AVoiceTheEngineRefusesStaysRegisteredButUnplayable) {
  // A voice file that is not the engine's format, with an info file that vouches for it.
  const fs::path folder = dir / "Voice" / "broken";
  fs::create_directories(folder);
  test::TempDir::writeFile(folder / "broken.vaxovdic", "not a voice");
  ASSERT_EQ(InfoBinWriter::write(folder / "info.bin",
                                 VoiceDicInfo().withFeatureName("broken").withHashCodeString(
                                     InfoBin::digestOf(folder / "broken.vaxovdic")),
                                 keys),
            Outcome::success());
  VoiceDictionaryManager voices(log, *op, keys, loaded);
  QCoro::waitFor(voices.loadDictionaries([&](const VoiceAsset& a) { loaded.addDicName(a.dicName()); },
                                         voices.genVoiceAssets({folder.string()})));
  EXPECT_TRUE(voices.voiceAssetManager().contains("broken"));
  EXPECT_FALSE(loaded.contains("broken"));
  EXPECT_EQ(log.messages(Level::error).size(), 1u);
  EXPECT_EQ(log.messages(Level::error).front().rfind("Failed to load brokenTesmoErrorCode.", 0), 0u);
}

}  // namespace
}  // namespace tavrin
