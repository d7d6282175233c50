/*
 * Runs the voice and language dictionary managers over real folders in a temporary directory, with
 * a fake engine operator that records each command. Candidate folders go into a scan, which
 * registers the accepted ones and returns them as assets; those assets then go to the load call,
 * and unloading works by key. The voice manager also shares a list of loaded names, which the load
 * callbacks extend and a successful unload shortens. Loads and unloads are coroutines, so the
 * tests block on them with `QCoro::waitFor`.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "support/core_application.h"
#include "support/temp_dir.h"
#include "voice/info_bin.h"
#include "voice/info_bin_writer.h"
#include "voice/lang_dictionary_manager.h"
#include "voice/voice_dictionary_manager.h"
#include "voice/voice_folder.h"
#include "voice_folder_maker.h"
#include "voice_test_support.h"

namespace tavrin {
namespace {

using Level = LogSink::Level;
using Queue = test::FakeDictionaryOperator::Queue;
using Command = test::FakeDictionaryOperator::Command;
using test::TempDir;
namespace fs = std::filesystem;

class DictionaryManagerTest : public ::testing::Test {
 protected:
  // Waiting on a coroutine runs a Qt event loop, which needs an application object.
  void SetUp() override { test::CoreApplication::ensure(); }
  // The registry belongs to the whole process, so anything left in it would reach the next test.
  void TearDown() override { Registry::reset(); }

  // Makes <root>/Voice/<key> (or under `parent` when given) and returns its folder.
  std::string voice(const std::string& key, const std::string& featureName, const fs::path& parent = {}) {
    VoiceFolderPlan voice;
    voice.key = key;
    voice.displayName = key;
    voice.featureName = featureName;
    voice.illust = IllustStorage::none;
    std::string error;
    const auto folder = VoiceFolderMaker::make(parent.empty() ? dir.path() : parent, voice, keys, &error);
    // GoogleTest's `ASSERT_` macros cannot be used in a function that returns a value, so a
    // failure is recorded here and an empty string goes back to the caller.
    EXPECT_TRUE(folder) << error;
    return folder ? folder->string() : std::string();
  }

  // The maker names every voice's product; this clears the name in the folder's info file.
  std::string emptyFeatureName(const std::string& folder) {
    // The file is read and rewritten with the same key source, and the folder is returned so that
    // calls can nest. The feature name first given to `voice` therefore has no effect on the scan.
    const std::string info = VoiceFolder::infoPath(folder);
    EXPECT_EQ(InfoBinWriter::write(info, InfoBin::read(info, keys).withFeatureName(""), keys), Outcome::success());
    return folder;
  }

  // The key names both the folder and the file, so `standard` gives
  // Lang/standard/standard.vaxoldic.
  std::string lang(const std::string& key) {
    const fs::path folder = dir / "Lang" / key;
    fs::create_directories(folder);
    TempDir::writeFile(folder / (key + ".vaxoldic"), "{}");
    return folder.string();
  }

  // Keeps the order of the assets, so comparing the result also checks their order.
  static std::vector<std::string> keysOf(const std::vector<VoiceAsset>& assets) {
    std::vector<std::string> out;
    for (const auto& a : assets) out.push_back(a.dicName());
    return out;
  }

  // The managers at the end are constructed from the members above them, so they must stay last.
  // Both share one engine, which lets a test see voice and language commands in a single sequence.
  TempDir dir;
  FileInfoKeySource keys = test::repositoryKeySource();
  test::RecordingLog log;
  test::FakeDictionaryOperator engine;
  LoadedDicNameListNotifier loaded;
  VoiceDictionaryManager voices{log, engine, keys, loaded};
  LangDictionaryManager langs{log, engine};
};

// The managers hand their asset registries out; the composition root registers them, so making a
// manager (in a test, or a second one) never replaces the process's registries.
TEST_F(DictionaryManagerTest, AssetRegistriesAreHandedOutNotRegistered) {
  // The fixture has already built both managers by now, so an entry made by a constructor would
  // show up here.
  EXPECT_FALSE(Registry::contains<VoiceAssetManager>());
  EXPECT_FALSE(Registry::contains<LangAssetManager>());
  // Comparing addresses proves that the shared pointer and the reference lead to one object, so a
  // voice registered by a scan is visible through either.
  EXPECT_EQ(voices.sharedVoiceAssetManager().get(), &voices.voiceAssetManager());
  EXPECT_EQ(langs.sharedLangAssetManager().get(), &langs.langAssetManager());
}

TEST_F(DictionaryManagerTest, SameFeatureNameKeepsOnlyTheFirstInCandidateOrder) {
  const std::string a = voice("a", "product");
  const std::string b = voice("b", "product");
  const std::string c = emptyFeatureName(voice("c", "x"));
  const std::string d = emptyFeatureName(voice("d", "y"));
  // The candidate order decides, not the alphabet: b comes before a and takes `product`. An empty
  // feature name counts as a name like others, so c keeps it and d is dropped.
  EXPECT_EQ(keysOf(voices.genVoiceAssets({b, a, c, d})), (std::vector<std::string>{"b", "c"}));
  EXPECT_TRUE(
      log.has(Level::info, "FeatureName duplication:\n    FeatureName: product\n    Path: " + a + "/a.vaxovdic"));
  EXPECT_TRUE(log.has(Level::info, "FeatureName duplication:\n    FeatureName: \n    Path: " + d + "/d.vaxovdic"));
  EXPECT_TRUE(log.has(Level::info,
                      "Loading of these dictionaries was scheduled: \n" + b + "/b.vaxovdic, " + c + "/c.vaxovdic"));
}

TEST_F(DictionaryManagerTest, TuningToolBuildsRegisterOnlyTheFirstVoice) {
  EXPECT_EQ(VoiceScanLimitFunc::forAppType(AppType::tavrin), VoiceScanLimit::allVoices);
  EXPECT_EQ(VoiceScanLimitFunc::forAppType(AppType::serverTuningTool), VoiceScanLimit::firstVoiceOnly);
  // The scan limit belongs to a manager, so this test needs one of its own beside the fixture's.
  VoiceDictionaryManager first(log, engine, keys, loaded, VoiceScanLimitFunc::forAppType(AppType::tuningTool));
  EXPECT_EQ(keysOf(first.genVoiceAssets({voice("a", "1"), voice("b", "2"), voice("c", "3")})),
            std::vector<std::string>{"a"});
  // The limit applies to registration too, not just to the returned list.
  EXPECT_EQ(first.voiceAssetManager().voiceAssetList().size(), 1u);
}

TEST_F(DictionaryManagerTest, EmptyCandidateListRegistersNothing) {
  EXPECT_TRUE(voices.genVoiceAssets({}).empty());
  // The summary is logged even when nothing was accepted, with no path after the line break.
  EXPECT_TRUE(log.has(Level::info, "Loading of these dictionaries was scheduled: \n"));
}

TEST_F(DictionaryManagerTest, BadFoldersAreSkippedAndTheScanGoesOn) {
  // This folder exists but holds no files, and it stands first so that the valid voice is reached
  // only if the scan goes on.
  const std::string bad = (dir / "Voice" / "empty").string();
  fs::create_directories(bad);
  EXPECT_EQ(keysOf(voices.genVoiceAssets({bad, voice("a", "1")})), std::vector<std::string>{"a"});
  EXPECT_TRUE(log.has(Level::error, "Illegal configuration.\n    " + bad));
}

// Fault guarded: a key that is already registered used to end the whole scan, leaving every later
// valid voice unregistered.
TEST_F(DictionaryManagerTest, DuplicateKeySkipsThatVoiceOnly) {
  const std::string a1 = voice("a", "first");
  // The second folder has the same key under another parent. Its feature name differs, so the
  // duplicate key is what rejects it and not the feature name check.
  const std::string a2 = voice("a", "second", dir / "elsewhere");
  const std::string b = voice("b", "third");
  EXPECT_EQ(keysOf(voices.genVoiceAssets({a1, a2, b})), (std::vector<std::string>{"a", "b"}));
  // The first registration wins, so the path is still the one from `a1`.
  EXPECT_EQ(voices.voiceAssetManager().at("a").dicPath(), a1 + "/a.vaxovdic");
  EXPECT_TRUE(voices.voiceAssetManager().contains("b"));
  // The whole error list is compared, so the skipped voice is reported once and b causes no error.
  EXPECT_EQ(log.messages(Level::error),
            std::vector<std::string>{"音声辞書名が重複しています\n    dicName: a\n    Path: " + a2 + "/a.vaxovdic"});
}

TEST_F(DictionaryManagerTest, LanguageScanSkipsMissingAndDuplicateDictionaries) {
  // The folder is there but has no kansai.vaxoldic in it, which yields both a warning and an
  // error.
  const std::string missing = (dir / "Lang" / "kansai").string();
  fs::create_directories(missing);
  const std::string standard = lang("standard");
  // Listing `standard` twice gives one asset. The repeat is logged as information, not as an
  // error.
  const auto assets = langs.genLangAssets({missing, standard, standard});
  ASSERT_EQ(assets.size(), 1u);
  EXPECT_EQ(assets[0], LangAsset("standard", standard + "/standard.vaxoldic"));
  EXPECT_TRUE(log.has(Level::warning, missing + "/kansai.vaxoldic が存在していません"));
  EXPECT_TRUE(log.has(Level::error, "Illegal configuration.\n    " + missing));
  EXPECT_TRUE(log.has(Level::info, "Lang dictionary duplication: " + standard));
}

TEST_F(DictionaryManagerTest, VoicesLoadOneAtATimeAndOnlyLoadedOnesReachTheCallback) {
  const auto assets = voices.genVoiceAssets({voice("a", "1"), voice("b", "2"), voice("c", "3")});
  // The refusal is set for the middle voice, so that c shows loading continues after a failure.
  engine.results["b"] = TesmoErrorCode::notExist;
  std::vector<std::string> called;
  QCoro::waitFor(voices.loadDictionaries(
      [&](const VoiceAsset& asset) {
        called.push_back(asset.dicName());
        loaded.addDicName(asset.dicName());
      },
      assets));
  EXPECT_EQ(called, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(loaded.value(), (std::vector<std::string>{"a", "c"}));
  // Each load is finished before the next is sent, so the engine never holds two at once.
  EXPECT_EQ(engine.maxInFlight, 1);
  for (const auto& command : engine.commands) {
    EXPECT_EQ(command.cmd, "loadVoiceDic");
    EXPECT_EQ(command.queue, Queue::low);
  }
  EXPECT_EQ(engine.loadedPaths["a"], assets[0].dicPath());
  EXPECT_TRUE(log.has(Level::info, "Loaded a"));
  EXPECT_TRUE(log.has(Level::error, "Failed to load bTesmoErrorCode.notExist"));
  EXPECT_TRUE(voices.voiceAssetManager().contains("b"));  // a refused dictionary stays registered
}

TEST_F(DictionaryManagerTest, VersionMapFollowsRegistryOrderWithEmptyTextForNoVersion) {
  langs.genLangAssets({lang("standard"), lang("kansai")});
  // Only `kansai` gets a version. `standard` still has an entry, with empty text, and stays first
  // because it was registered first.
  engine.versions["kansai"] = "1.2.0";
  const auto versions = QCoro::waitFor(langs.getLoadedDicVersionMap());
  EXPECT_EQ(versions, (std::vector<std::pair<std::string, std::string>>{{"standard", ""}, {"kansai", "1.2.0"}}));
}

// Fault guarded: the loaded-voice list only grew, so a voice unloaded and not loaded again still
// counted as playable.
TEST_F(DictionaryManagerTest, UnloadedVoiceLeavesRegistryAndLoadedList) {
  const auto assets = voices.genVoiceAssets({voice("a", "1"), voice("b", "2")});
  QCoro::waitFor(voices.loadDictionaries([&](const VoiceAsset& asset) { loaded.addDicName(asset.dicName()); }, assets));
  std::vector<std::vector<std::string>> published;
  // Listening starts after the loads, so `published` holds nothing but changes made by unloading.
  const Subscription watching = loaded.cell().listen([&](const auto& value) { published.push_back(value); });

  const auto removed = QCoro::waitFor(voices.unloadDictionary("a"));
  ASSERT_TRUE(removed);
  // The call hands back the asset it removed, so a caller can still use its details.
  EXPECT_EQ(*removed, assets[0]);
  EXPECT_FALSE(voices.voiceAssetManager().contains("a"));
  EXPECT_FALSE(loaded.contains("a"));
  // The removal is published once, with the list already shortened.
  EXPECT_EQ(published, std::vector<std::vector<std::string>>{{"b"}});

  // When the engine refuses, the registry and the loaded list both keep b, so neither claims a
  // change that did not happen.
  engine.results["b"] = TesmoErrorCode::noLoaded;
  EXPECT_EQ(QCoro::waitFor(voices.unloadDictionary("b")), std::nullopt);
  EXPECT_TRUE(voices.voiceAssetManager().contains("b"));
  EXPECT_TRUE(loaded.contains("b"));
  EXPECT_TRUE(log.has(Level::error, "Unloading of b failed."));
}

TEST_F(DictionaryManagerTest, UnloadingAnUnregisteredKeyReturnsNothing) {
  voices.genVoiceAssets({voice("a", "1")});
  EXPECT_EQ(QCoro::waitFor(voices.unloadDictionary("zzz")), std::nullopt);
  EXPECT_TRUE(voices.voiceAssetManager().contains("a"));

  // An unknown language key also returns nothing, and an error is logged for it.
  EXPECT_EQ(QCoro::waitFor(langs.unloadDictionary("kansai")), std::nullopt);
  EXPECT_TRUE(log.has(Level::error, "LangAsset kansai not found. :存在しない言語辞書です。"));
}

TEST_F(DictionaryManagerTest, LanguageUnloadRemovesOnlyOnSuccess) {
  langs.genLangAssets({lang("standard")});
  // The first attempt is refused and the key stays registered, which is what lets the same call
  // succeed once the results are cleared.
  engine.results["standard"] = TesmoErrorCode::unknownError;
  EXPECT_EQ(QCoro::waitFor(langs.unloadDictionary("standard")), std::nullopt);
  EXPECT_TRUE(langs.langAssetManager().contains("standard"));
  engine.results.clear();
  EXPECT_EQ(QCoro::waitFor(langs.unloadDictionary("standard"))->dicName(), "standard");
  EXPECT_FALSE(langs.langAssetManager().contains("standard"));
}

// The application's start-up and shutdown over installed folders: language dictionaries load first
// on the normal queue and are awaited, their versions are asked, then each voice loads on the low
// queue; at the end every language key and then every voice key is unloaded in one command.
TEST_F(DictionaryManagerTest, StartUpAndShutdownGoThroughTheOperatorInOrder) {
  // The returned folders are not needed, because this test finds them by listing the directories.
  voice("aoi", "p1");
  voice("midori", "p2");
  lang("standard");
  auto entries = [](const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().string());
    // The order of a directory listing is unspecified. Without the sort, aoi and midori could be
    // scanned and loaded in either order.
    std::sort(out.begin(), out.end());
    return out;
  };

  // Scanning sends nothing to the engine, so it may come before the language load without showing
  // in the command list.
  const auto voiceAssets = voices.genVoiceAssets(entries(dir / "Voice"));
  QCoro::waitFor(langs.loadDictionaries(langs.genLangAssets(entries(dir / "Lang"))));
  QCoro::waitFor(langs.getLoadedDicVersionMap());
  QCoro::waitFor(voices.loadDictionaries([&](const VoiceAsset& a) { loaded.addDicName(a.dicName()); }, voiceAssets));
  EXPECT_EQ(loaded.value(), (std::vector<std::string>{"aoi", "midori"}));

  // Language keys are gathered before voice keys, and that order reaches the engine in the single
  // unload command.
  std::vector<std::string> all;
  for (const auto& a : langs.langAssetManager().langAssetList()) all.push_back(a.dicName());
  for (const auto& a : voices.voiceAssetManager().voiceAssetList()) all.push_back(a.dicName());
  QCoro::waitFor(engine.unloadDics(all));

  // The complete list is compared, so an extra, missing or reordered command fails the test. The
  // unload carries its keys in the last field and leaves the single-key field empty.
  EXPECT_EQ(engine.commands, (std::vector<Command>{{"loadLangDic", "standard", Queue::normal, {}},
                                                   {"getLangDicVersion", "standard", Queue::normal, {}},
                                                   {"loadVoiceDic", "aoi", Queue::low, {}},
                                                   {"loadVoiceDic", "midori", Queue::low, {}},
                                                   {"unloadDics", "", Queue::normal, {"standard", "aoi", "midori"}}}));
  EXPECT_EQ(engine.maxInFlight, 1);
}

}  // namespace
}  // namespace tavrin
