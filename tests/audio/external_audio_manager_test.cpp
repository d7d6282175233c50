// The external audio items against a fake engine, on real files in temporary folders.
#include "audio/external_audio_manager.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "core/paths/path_to_json_converter.h"
#include "fake_external_audio_engine.h"
#include "support/core_application.h"
#include "support/local_time.h"
#include "support/recording_log.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Level = LogSink::Level;
using test::TempDir;

// The dictionary's first line. A dictionary without entries is this line plus one newline; each
// entry is preceded by a line of six dashes and followed by a newline.
constexpr const char* kHeader = R"({"contentType":"ekdic","version":[1,0,0]})";

// The text comes from the settings class's own toJson, so a wrongly named field would go unnoticed
// in tests that both write and read through it. TextFormsNameEveryField pins the literal text for
// that reason.
std::string settingsJson(const std::vector<ExternalAudioItem>& items, const std::string& version = "1.0") {
  return ExternalAudioSettings(version, items).toJson().dump();
}

// The dictionary entry the manager must write for a keyword and key, with the fake's stored form.
std::string entryLine(const std::string& keyword, const std::string& key) {
  // Written out as text because the result is compared byte for byte, so the order of the fields
  // counts. The key is pasted in without JSON escaping, hence this helper suits only keys without
  // quotes or backslashes.
  const std::string plain =
      R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"plain"},"body":{"metadata":{"dialect":"unknown"},)"
      R"("sentences":[{"bos":"S","eos":"F","timeline":[{"type":"pause","pause":"eos"}],"accents":[],)"
      R"("controls":[{"position":0,"tags":["AUDIO key=)" +
      key + R"("]}]}]}})";
  // The ordered JSON type keeps the fields in the order given here. Braces holding only name and
  // value pairs become an object, while the two plain strings under "bound" become an array,
  // because they are not pairs themselves.
  return Json{{"keyword", keyword},
              {"replace",
               {{"imkana", Json::parse(test::FakeExternalAudioEngine::storedFormOf(plain))}, {"bound", {"|0", "|0"}}}},
              {"matchmode", "any"}}
      .dump();
}

// Joins a real temporary folder to a fake engine and a recording log, so a test can check what
// landed on disk, what reached the engine and what was logged. Nothing is written up front: a test
// either loads a path with no file, which is the first-start case, or places a file there first.
class ExternalAudioManagerTest : public ::testing::Test {
 protected:
  // QCoro::waitFor runs a Qt event loop, which needs an application object to exist.
  void SetUp() override { test::CoreApplication::ensure(); }

  fs::path settingsFile() const { return dir.path() / "external_audio" / "external_audio.json"; }
  fs::path ekdic() const { return dir.path() / "external_audio" / "bin" / "external_audio.ekdic"; }

  // Blocks until the coroutine has finished, so the checks after it see the final state of files,
  // engine and log.
  void load(const fs::path& file) { QCoro::waitFor(manager.load(file)); }
  // The settings folder must be made first, since the fixture starts with an empty temporary
  // folder. The file gets version 1.0, so it takes the supported path through the load.
  void loadItems(const std::vector<ExternalAudioItem>& items) {
    fs::create_directories(settingsFile().parent_path());
    TempDir::writeFile(settingsFile(), settingsJson(items));
    load(settingsFile());
  }

  // Declared before the manager because ekdic() reads it while the manager is being built. It is
  // also destroyed after the manager, so the folder outlives its user.
  TempDir dir;
  test::RecordingLog log;
  test::FakeExternalAudioEngine engine;
  // The clock is fixed so that the names of files set aside can be predicted: 5 March 2024, 13:45
  // becomes 202403051345. The dictionary path is given once here and stays the same whichever
  // settings file is loaded.
  ExternalAudioManager manager{engine, log, ekdic(), [] { return test::localTime(2024, 3, 5, 13, 45); }};
};

TEST_F(ExternalAudioManagerTest, NoFileGivesTheDefaultFileAHeaderOnlyDictionaryAndNoKeys) {
  load(settingsFile());

  EXPECT_EQ(TempDir::readFile(settingsFile()), R"({"version":"1.0","externalAudioItems":[]})");
  EXPECT_EQ(TempDir::readFile(ekdic()), std::string(kHeader) + "\n");
  EXPECT_TRUE(engine.pathSet.empty());
  // The engine knows the dictionary by its full path as text, so the key and the path in this map
  // are the same. A dictionary with no entries is loaded too.
  EXPECT_EQ(engine.dictionaries, (std::map<std::string, fs::path>{{ekdic().string(), ekdic()}}));
  EXPECT_EQ(manager.settings(), ExternalAudioSettings());
  EXPECT_EQ(manager.settingsPath(), settingsFile());
  EXPECT_TRUE(log.has(Level::info, "ExternalAudioSettings not found. Create new file."));
  EXPECT_TRUE(log.has(Level::info, "ExternalAudioSettings loadDic success."));
  // A missing file is the normal first start and is reported as information, unlike an unreadable
  // one.
  EXPECT_FALSE(log.hasLevel(Level::error));
  // The writer goes through a sibling file. None may remain once the write has succeeded.
  EXPECT_FALSE(fs::exists(AtomicFile::siblingOf(settingsFile())));
}

// One version text and whether it is to be accepted. The name becomes part of the test's name, so
// it may hold only letters, digits and underscores and must be unique in its suite.
struct VersionCase {
  const char* name;
  const char* version;
  bool supported;
};

class ExternalAudioVersionTest : public ExternalAudioManagerTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ExternalAudioVersionTest, OnlyVersionsInTheFirstMajorAreRead) {
  // The predicate is checked by itself first, then the load below must reach the same verdict for
  // the same text.
  EXPECT_EQ(ExternalAudioSettingsFunc::isSupportedVersion(GetParam().version), GetParam().supported);

  const ExternalAudioItem item("chime", "chime01", "/sounds/chime.wav", true);
  fs::create_directories(settingsFile().parent_path());
  TempDir::writeFile(settingsFile(), settingsJson({item}, GetParam().version));
  load(settingsFile());
  if (GetParam().supported) {
    // Only the items are compared, because the version read may differ from the default, as with
    // "1" or "1.7.2".
    EXPECT_EQ(manager.settings()->externalAudioItems(), std::vector<ExternalAudioItem>{item});
    EXPECT_EQ(engine.pathSet.count("chime01"), 1u);
  } else {
    // The file's chime item must not survive: the load falls back to the defaults as a whole
    // instead of keeping the parts it could read.
    EXPECT_EQ(manager.settings(), ExternalAudioSettings());
    EXPECT_TRUE(
        log.has(Level::error, "ExternalAudioSettings version is not supported.\n    path: " + settingsFile().string() +
                                  "\n    version: " + GetParam().version + "\n    Create new file."));
    EXPECT_TRUE(engine.pathSet.empty());
  }
  // Checked outside the branches because reading ends with this message for a refused version as
  // well.
  EXPECT_TRUE(log.has(Level::info, "ExternalAudioManager._readSettingJsonFile() done."));
}

// Missing parts are accepted, so "1" passes like "1.0.0", and so does a later minor version.
// "1.0.0-beta" is refused although its major is 1; semantic versioning orders a pre-release before
// its release.
INSTANTIATE_TEST_SUITE_P(Versions, ExternalAudioVersionTest,
                         ::testing::Values(VersionCase{"one", "1", true}, VersionCase{"oneDotZero", "1.0", true},
                                           VersionCase{"full", "1.0.0", true}, VersionCase{"laterMinor", "1.7.2", true},
                                           VersionCase{"nextMajor", "2.0", false}, VersionCase{"zero", "0.9", false},
                                           VersionCase{"preRelease", "1.0.0-beta", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Content that must fail to read. The name again serves as the test's suffix.
struct BadFileCase {
  const char* name;
  const char* content;
};

class ExternalAudioBadFileTest : public ExternalAudioManagerTest, public ::testing::WithParamInterface<BadFileCase> {};

// Guards the fault where an unusable file was left in place with nothing kept of it, to be
// overwritten by the next write: its bytes are set aside under a time-stamped name first.
TEST_P(ExternalAudioBadFileTest, AnUnreadableFileIsSetAsideAndReplacedByTheDefaults) {
  fs::create_directories(settingsFile().parent_path());
  TempDir::writeFile(settingsFile(), GetParam().content);
  load(settingsFile());
  EXPECT_EQ(manager.settings(), ExternalAudioSettings());
  // Exactly one error is expected. Setting the file aside is logged as information, so it does not
  // add to the count.
  EXPECT_EQ(log.messages(Level::error).size(), 1u);
  // The text after "error: " is left open, as it differs with the way each content fails.
  EXPECT_TRUE(
      log.containsText("ExternalAudioSettings read failed.\n    path: " + settingsFile().string() + "\n    error: "));
  // Built from the file's stem, the fixture's fixed time to the minute and "broken", in the same
  // folder as the settings: external_audio, then 202403051345.
  const fs::path setAside = settingsFile().parent_path() / "external_audio_202403051345_broken.json";
  EXPECT_EQ(TempDir::readFile(setAside), GetParam().content);
  EXPECT_TRUE(log.has(Level::info, "Evacuated broken file.\n    " + setAside.string()));
  EXPECT_EQ(TempDir::readFile(settingsFile()), R"({"version":"1.0","externalAudioItems":[]})");
  // The load goes on after a bad file, so the dictionary is still written, here without entries as
  // the default settings have none.
  EXPECT_EQ(TempDir::readFile(ekdic()), std::string(kHeader) + "\n");
}

// The first content is cut off and is no JSON. The others parse as JSON but hold a wrong type or
// an unusable version. The last one leaves out the version on purpose: a missing version takes its
// default, so the text in place of a boolean is the sole cause of failure.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, ExternalAudioBadFileTest,
    ::testing::Values(BadFileCase{"notJson", "{\"version\":"}, BadFileCase{"versionNotText", R"({"version":1})"},
                      BadFileCase{"versionNotAVersion", R"({"version":"one"})"},
                      BadFileCase{"fourParts", R"({"version":"1.0.0.0"})"},
                      BadFileCase{"itemsNotAList", R"({"version":"1.0","externalAudioItems":{}})"},
                      BadFileCase{"enableNotBoolean", R"({"externalAudioItems":[{"enable":"yes"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a file is set aside: a folder in its place stays, and nothing is written over it.
TEST_F(ExternalAudioManagerTest, AFolderInPlaceOfTheFileStays) {
  fs::create_directories(settingsFile().parent_path());
  fs::create_directory(settingsFile());
  load(settingsFile());
  EXPECT_TRUE(fs::is_directory(settingsFile()));
  // In memory the manager still falls back to the defaults, although they could not be stored at
  // this path.
  EXPECT_EQ(manager.settings(), ExternalAudioSettings());
}

TEST_F(ExternalAudioManagerTest, AnUnsupportedVersionIsSetAsideBeforeTheDefaultsReplaceIt) {
  fs::create_directories(settingsFile().parent_path());
  // Kept as text so that the file set aside can be compared byte for byte. Its item would be lost
  // if the defaults were written before the old file was moved away.
  const std::string newer = settingsJson({ExternalAudioItem("chime", "chime01", "/sounds/chime.wav", true)}, "2.0");
  TempDir::writeFile(settingsFile(), newer);
  load(settingsFile());
  EXPECT_EQ(TempDir::readFile(settingsFile().parent_path() / "external_audio_202403051345_broken.json"), newer);
  EXPECT_EQ(TempDir::readFile(settingsFile()), R"({"version":"1.0","externalAudioItems":[]})");
}

TEST_F(ExternalAudioManagerTest, MissingKeysTakeTheirDefaults) {
  fs::create_directories(settingsFile().parent_path());
  TempDir::writeFile(settingsFile(), R"({"externalAudioItems":[{"text":"chime"},{}]})");
  // The reader is called directly, without a load, so its result is seen before anything is
  // written or registered. The absent version becomes "1.0", and an empty object becomes an item
  // equal to a default-built one.
  EXPECT_EQ(manager.readSettingJsonFile(settingsFile()),
            ExternalAudioSettings("1.0", {ExternalAudioItem("chime", "", "", false), ExternalAudioItem()}));
}

// The disabled item stands between two enabled ones, which shows that skipping it neither ends the
// list nor leaves an empty entry or a doubled separator behind.
TEST_F(ExternalAudioManagerTest, ThreeItemsWithTheSecondDisabledGiveTwoEntries) {
  loadItems({ExternalAudioItem("チャイム", "chime01", "/s/chime.wav", true),
             ExternalAudioItem("拍手", "clap01", "/s/clap.wav", false),
             ExternalAudioItem("笑い", "laugh01", "/s/laugh.wav", true)});

  EXPECT_EQ(TempDir::readFile(ekdic()), std::string(kHeader) + "\n------\n" + entryLine("チャイム", "chime01") +
                                            "\n------\n" + entryLine("笑い", "laugh01") + "\n");
  EXPECT_EQ(engine.pathSet,
            (std::map<std::string, fs::path>{{"chime01", "/s/chime.wav"}, {"laugh01", "/s/laugh.wav"}}));
  // The complete list fixes the order of a first load: read the settings, write the dictionary,
  // load it, then register the paths. The last message comes once for each registered path, so two
  // enabled items give two.
  EXPECT_EQ(log.messages(Level::info),
            (std::vector<std::string>{
                "ExternalAudioManager._readSettingJsonFile() done.", "ExternalAudioSettings createDic success.",
                "ExternalAudioSettings loadDic success.", "ExternalAudioSettings bulkPathSet success.",
                "ExternalAudioSettings bulkPathSet success."}));
  // The conversion itself does not drop disabled items. The clap keeps index 1, its place in the
  // full list, and carries its disabled flag along.
  const auto entries = ExternalAudioManager::externalAudioItemListToEntryList(manager.settings()->externalAudioItems());
  EXPECT_EQ(entries[1], ExternalAudioEntry(1, "拍手", "clap01", false));
}

// A path as the settings file stores it and the file it must lead to.
struct PathCase {
  const char* name;
  const char* stored;
  const char* resolved;  // relative ones from the settings file's folder
};

class ExternalAudioPathTest : public ExternalAudioManagerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ExternalAudioPathTest, StoredPathsResolveToFiles) {
  loadItems({ExternalAudioItem("チャイム", "chime01", GetParam().stored, true)});
  // Stops here if the key is missing, since at() below would throw. The logged errors are printed
  // to show why the path was refused.
  ASSERT_EQ(engine.pathSet.count("chime01"), 1u) << ::testing::PrintToString(log.messages(Level::error));
  const fs::path resolved(GetParam().resolved);
  // A relative path is joined to the settings folder and then normalised. With
  // "../sounds/chime.wav" the step upwards cancels "external_audio", which leaves sounds/chime.wav
  // in the temporary folder.
  EXPECT_EQ(engine.pathSet.at("chime01"),
            resolved.is_absolute() ? resolved : (settingsFile().parent_path() / resolved).lexically_normal());
}

// Percent escapes are decoded in relative paths and in file URIs alike: %20 gives a blank, and the
// three bytes %E3%83%81 are the UTF-8 form of チ. A blank written as it stands is accepted too.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExternalAudioPathTest,
    ::testing::Values(PathCase{"relative", "resources/chime.wav", "resources/chime.wav"},
                      PathCase{"relativeEscaped", "resources/my%20chime.wav", "resources/my chime.wav"},
                      PathCase{"relativeWithBlank", "resources/my chime.wav", "resources/my chime.wav"},
                      PathCase{"relativeUpwards", "../sounds/./chime.wav", "../sounds/chime.wav"},
                      PathCase{"fileUri", "file:///home/u/my%20sounds/%E3%83%81.wav", "/home/u/my sounds/チ.wav"},
                      PathCase{"absolute", "/home/u/chime.wav", "/home/u/chime.wav"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExternalAudioManagerTest, APathThatIsNoFileUriIsLoggedAndTheOthersRegistered) {
  // The bad path comes first, so finding "good" registered proves that the loop carried on after
  // the failure.
  loadItems(
      {ExternalAudioItem("a", "web", "http://example.com/a.wav", true), ExternalAudioItem("b", "good", "b.wav", true)});
  EXPECT_EQ(engine.pathSet.count("good"), 1u);
  EXPECT_EQ(engine.pathSet.count("web"), 0u);
  EXPECT_TRUE(
      log.containsText("ExternalAudioSettings bulkPathSet failed.\n    key: web\n    path: http://example.com/a.wav"));
}

TEST_F(ExternalAudioManagerTest, ASecondLoadRemovesAllOldKeysBeforeTheNewDictionary) {
  loadItems({ExternalAudioItem("a", "k1", "/a.wav", true), ExternalAudioItem("b", "k2", "/b.wav", false),
             ExternalAudioItem("c", "k3", "/c.wav", true)});
  // Drops the calls of the first load, so that the list checked below holds the second load alone.
  engine.calls.clear();
  // A different folder shows that a relative path follows the settings file being loaded: "d.wav"
  // must resolve beside this one.
  const fs::path other = dir.path() / "project" / "external_audio.json";
  fs::create_directories(other.parent_path());
  TempDir::writeFile(other, settingsJson({ExternalAudioItem("d", "k4", "d.wav", true)}));
  load(other);

  // The old state is taken down before the new one is set up. Removal goes through all items of
  // the previous settings, enabled or not, which is why k2 appears here although it was never
  // added.
  EXPECT_EQ(engine.calls, (std::vector<std::string>{"pathSetRemove k1", "pathSetRemove k2", "pathSetRemove k3",
                                                    "unloadUserDic external_audio.ekdic",
                                                    "loadUserDic external_audio.ekdic", "pathSetAdd k4"}));
  EXPECT_EQ(engine.pathSet, (std::map<std::string, fs::path>{{"k4", other.parent_path() / "d.wav"}}));
  // Both loads use the same dictionary path, so the new dictionary takes the old one's place
  // instead of joining it.
  EXPECT_EQ(engine.dictionaries.size(), 1u);
  // The disabled key was never registered: the engine says so and the load goes on.
  EXPECT_EQ(log.messages(Level::error),
            std::vector<std::string>{"ExternalAudioManager load: pathSetRemove failed.\n    key: k2\n    error: "
                                     "TesmoErrorCode.noLoaded"});
  EXPECT_EQ(manager.settingsPath(), other);
}

// Guards the fault where the key went into the control tag as it stood, so that a key with blanks or
// tag syntax added parameters of its own to the tag.
TEST_F(ExternalAudioManagerTest, KeysThatWouldInjectTagSyntaxAreRefusedAndTheOthersKept) {
  // Each key with the one reason logged for it. The ideographic space and the tab count as blanks,
  // not as control characters. A key with several offending characters gets a single reason:
  // "chime01 mode=loop" is refused for its blank, not its equals sign. The literal with \x01 is
  // split because a hex escape takes in all hex digits that follow, so "\x01b" would be the single
  // character 0x1b.
  const std::vector<std::pair<std::string, std::string>> refused = {{"a b", "the key holds a blank"},
                                                                    {"a\u3000b", "the key holds a blank"},
                                                                    {"a\tb", "the key holds a blank"},
                                                                    {"chime01 mode=loop", "the key holds a blank"},
                                                                    {"a\x01"
                                                                     "b",
                                                                     "the key holds a control character"},
                                                                    {"a)(SILENCE", "the key holds the tag character )"},
                                                                    {"a(b", "the key holds the tag character ("},
                                                                    {"a=b", "the key holds the tag character ="},
                                                                    {"a\"b", "the key holds the tag character \""}};
  // Underscore, hyphen and dot are allowed in a key, so this one must pass unchanged.
  std::vector<ExternalAudioItem> items{ExternalAudioItem("良い", "chime_01-a.b", "/ok.wav", true)};
  for (const auto& [key, reason] : refused) items.emplace_back("悪い", key, "/bad.wav", true);
  // Placed after the refused keys to show that they do not end the run. Its full-width digit shows
  // that keys are not limited to ASCII.
  items.emplace_back("日本語", "チャイム１", "/jp.wav", true);
  loadItems(items);

  EXPECT_EQ(TempDir::readFile(ekdic()), std::string(kHeader) + "\n------\n" + entryLine("良い", "chime_01-a.b") +
                                            "\n------\n" + entryLine("日本語", "チャイム１") + "\n");
  // A refused key is kept out of the path set as well as the dictionary.
  EXPECT_EQ(engine.pathSet, (std::map<std::string, fs::path>{{"chime_01-a.b", "/ok.wav"}, {"チャイム１", "/jp.wav"}}));
  for (const auto& [key, reason] : refused) {
    EXPECT_TRUE(log.has(Level::error,
                        "ExternalAudioSettings createDic: key refused.\n    key: " + key + "\n    reason: " + reason))
        << key;
  }
}

// Guards the fault where both files were written in place, so that a failed write left a torn file.
TEST_F(ExternalAudioManagerTest, AFailedWriteLeavesThePreviousFilesWhole) {
  loadItems({ExternalAudioItem("a", "k1", "/a.wav", true)});
  // Both files are remembered while they hold one item. The empty settings written below would
  // change each of them, so equality afterwards means that neither was touched.
  const std::string dictionary = TempDir::readFile(ekdic());
  const std::string settings = TempDir::readFile(settingsFile());
  // A folder where the writer's sibling file must go makes every write fail.
  fs::create_directories(AtomicFile::siblingOf(ekdic()));
  fs::create_directories(AtomicFile::siblingOf(settingsFile()));

  // Called directly instead of through a load, so each write meets its own blocked sibling.
  // Neither failure may escape as an exception, or the checks below would not be reached.
  manager.write(settingsFile(), ExternalAudioSettings());
  QCoro::waitFor(manager.createEkdic(ExternalAudioSettings()));

  EXPECT_EQ(TempDir::readFile(settingsFile()), settings);
  EXPECT_EQ(TempDir::readFile(ekdic()), dictionary);
  EXPECT_TRUE(log.containsText("ExternalAudioSettings file write failed.\n    path: " + settingsFile().string()));
  EXPECT_TRUE(log.containsText("ExternalAudioSettings createDic failed.\n    path: " + ekdic().string()));
}

TEST_F(ExternalAudioManagerTest, AnEntryTheEngineCannotEncodeEndsTheDictionaryAndLoadingIsStillTried) {
  engine.failEncode = true;
  loadItems({ExternalAudioItem("a", "k1", "/a.wav", true)});
  // The dictionary still ends as a well-formed file: the header alone, with no separator left over
  // for the entry that failed.
  EXPECT_EQ(TempDir::readFile(ekdic()), std::string(kHeader) + "\n");
  EXPECT_TRUE(log.containsText("ExternalAudioSettings createDic failed."));
  EXPECT_TRUE(log.has(Level::info, "ExternalAudioSettings loadDic success."));
  // Paths are registered independently of the dictionary entries, so the key is present although
  // no keyword leads to it.
  EXPECT_EQ(engine.pathSet.count("k1"), 1u);
}

TEST_F(ExternalAudioManagerTest, EngineFailuresAreLoggedWithTheirCodes) {
  // Makes the fake answer the dictionary load with an error code, which must appear by name in the
  // log.
  engine.loadAnswer = TesmoErrorCode::formatError;
  load(settingsFile());
  QCoro::waitFor(manager.unloadEkdic());
  // Of the two unloads one succeeds and the other is answered with noLoaded, so both outcomes
  // appear in the log.
  QCoro::waitFor(manager.unloadEkdic());
  // Without settings there is nothing to register. This gives a warning, not an error, so the
  // error list below stays at two.
  QCoro::waitFor(manager.bulkPathSet(std::nullopt));
  EXPECT_EQ(log.messages(Level::error),
            (std::vector<std::string>{"ExternalAudioSettings loadDic failed.\n    path: " + ekdic().string() +
                                          "\n    error: TesmoErrorCode.formatError",
                                      "ExternalAudioSettings unloadDic failed.\n    path: " + ekdic().string() +
                                          "\n    error: TesmoErrorCode.noLoaded"}));
  EXPECT_TRUE(log.has(Level::info, "ExternalAudioSettings unloadDic success."));
  EXPECT_TRUE(log.has(Level::warning, "ExternalAudioSettings bulkPathSet skipped. settings is null."));
}

TEST_F(ExternalAudioManagerTest, ExportCopiesTheAudioBesideTheFileWithoutOverwritingNames) {
  fs::create_directories(dir.path() / "x");
  // Lies inside the settings folder, so that "y/a.wav" can be stored as a relative path.
  fs::create_directories(dir.path() / "external_audio" / "y");
  TempDir::writeFile(dir.path() / "x" / "a.wav", "first");
  TempDir::writeFile(dir.path() / "external_audio" / "y" / "a.wav", "second");
  TempDir::writeFile(dir.path() / "x" / "my clip.wav", "third");
  // Covers four kinds of source: an absolute path in its stored form, a relative path of a
  // disabled item, a plain absolute path with a blank, and a file that does not exist. The first
  // two share the file name a.wav.
  loadItems({ExternalAudioItem("一", "k1", PathToJsonConverter::toJson((dir.path() / "x" / "a.wav").string()), true),
             ExternalAudioItem("二", "k2", "y/a.wav", false),
             ExternalAudioItem("三", "k3", (dir.path() / "x" / "my clip.wav").string(), true),
             ExternalAudioItem("四", "k4", "gone/missing.wav", true)});

  const fs::path exported = dir.path() / "export" / "local" / "external_audio.json";
  manager.writeAsExportFormat(exported);

  const fs::path resources = exported.parent_path() / "resources";
  EXPECT_EQ(TempDir::readFile(resources / "a.wav"), "first");
  // The name a.wav is taken by the first item, so the second copy gets a number. That this item is
  // disabled does not keep its audio out of the export.
  EXPECT_EQ(TempDir::readFile(resources / "a(2).wav"), "second");
  EXPECT_EQ(TempDir::readFile(resources / "my clip.wav"), "third");
  EXPECT_FALSE(fs::exists(resources / "missing.wav"));
  // The list keeps its order and its flags. The blank is escaped in the stored path though not in
  // the file's name, and the missing file still gets a path under resources, so the item is not
  // lost.
  EXPECT_EQ(TempDir::readFile(exported), settingsJson({ExternalAudioItem("一", "k1", "resources/a.wav", true),
                                                       ExternalAudioItem("二", "k2", "resources/a(2).wav", false),
                                                       ExternalAudioItem("三", "k3", "resources/my%20clip.wav", true),
                                                       ExternalAudioItem("四", "k4", "resources/missing.wav", true)}));

  // A second export into the same folder keeps the copies already there.
  manager.writeAsExportFormat(exported);
  // a.wav and a(2).wav are already on disk, so the next free numbers are 3 for the first item and
  // 4 for the second.
  EXPECT_EQ(TempDir::readFile(resources / "a(3).wav"), "first");
  EXPECT_EQ(TempDir::readFile(resources / "a(4).wav"), "second");
}

// With no settings loaded, the export writes the same text as default settings and still creates
// the resources folder, though there is nothing to copy.
TEST_F(ExternalAudioManagerTest, ExportBeforeAnyLoadWritesAnEmptyList) {
  const fs::path exported = dir.path() / "export" / "external_audio.json";
  manager.writeAsExportFormat(exported);
  EXPECT_EQ(TempDir::readFile(exported), settingsJson({}));
  EXPECT_TRUE(fs::is_directory(exported.parent_path() / "resources"));
}

TEST(ExternalAudioSettingsTest, TextFormsNameEveryField) {
  const ExternalAudioSettings settings("1.0", {ExternalAudioItem("chime", "chime01", "resources/chime.wav", true)});
  // These literals pin the names and the order of the fields, which the other tests take from the
  // code itself.
  EXPECT_EQ(settings.toString(),
            "ExternalAudioSettings(version: 1.0, externalAudioItems: [ExternalAudioItem(text: chime, key: chime01, "
            "path: resources/chime.wav, enable: true)])");
  EXPECT_EQ(
      settings.toJson().dump(),
      R"({"version":"1.0","externalAudioItems":[{"text":"chime","key":"chime01","path":"resources/chime.wav","enable":true}]})");
  // Reading back what was written must give an equal value, so no field may be lost on the way.
  EXPECT_EQ(ExternalAudioSettings::fromJson(settings.toJson()), settings);
  // The settings are const, so the call must return a changed copy. The comparison has to take the
  // items into account to tell the two apart.
  EXPECT_NE(settings.withExternalAudioItems({}), settings);
}

}  // namespace
}  // namespace tavrin
