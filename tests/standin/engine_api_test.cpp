// The stand-in engine's C interface: library life, every handle's normal path and its error
// codes (null handles, unknown keys, double loads, invalid JSON, calls before initialise).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine_fixture.h"

namespace tavrin::test {
namespace {

using Json = nlohmann::ordered_json;

// Compared with EXPECT_STREQ against the text of a new handle, so the order of the members and the
// absence of spaces are part of what is expected, not just the content.
constexpr const char* kEmptyImKana =
    R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"plain"},"body":{"sentences":[]}})";
constexpr const char* kEmptyImPhoneme =
    R"({"header":{"contentType":"imphoneme","version":[1,0,0],"encryption":"plain"},"body":{"sentences":[]}})";

// Makes "<base>/<key>/<key>.vaxovdic" and returns that path; with key "voiceA" the file is
// voiceA/voiceA.vaxovdic. The key is pasted into the JSON without escaping, so a key with a quote
// or backslash would produce a broken document.
std::filesystem::path writeVoice(const std::filesystem::path& base, const std::string& key) {
  const auto folder = base / key;
  std::filesystem::create_directories(folder);
  const auto path = folder / (key + ".vaxovdic");
  // The stream is a temporary that is flushed and closed at the end of this statement, so the
  // whole file is on disk before the path is handed to the engine.
  std::ofstream(path) << R"({"format":"vaxovdic","version":1,"name":")" << key
                      << R"(","basePitchHz":220.0,"sampleRate":22050})";
  return path;
}

// Only looks the names up and calls none of them. That covers functions EngineApi has no pointer
// for, such as vaxo_Talker_talkByImKanaOffset, which no other test here would notice missing.
TEST(EngineLibraryTest, ExportsEveryFunctionTheEditorLooksUp) {
  EngineLibrary library(MORVEK_ENGINE_PATH);
  // symbol() gives null for every name after a failed open, so stopping here reports one cause
  // instead of a failure for each name.
  ASSERT_TRUE(library.isOpen());
  for (const char* name : {"vaxo_ttsLibraryConfigInitialize",
                           "vaxo_ttsLibraryInitialize",
                           "vaxo_ttsLibraryTerminate",
                           "vaxo_Talker_new",
                           "vaxo_Talker_delete",
                           "vaxo_Talker_loadLangDic",
                           "vaxo_Talker_unloadLangDic",
                           "vaxo_Talker_selectLangDic",
                           "vaxo_Talker_getLangDicVersion",
                           "vaxo_Talker_loadVoiceDic",
                           "vaxo_Talker_unloadVoiceDic",
                           "vaxo_Talker_selectVoiceDic",
                           "vaxo_Talker_unloadDic",
                           "vaxo_Talker_unloadAllVoiceDic",
                           "vaxo_Talker_generateMergedVoiceDic",
                           "vaxo_Talker_loadUserWordDic",
                           "vaxo_Talker_unloadUserWordDic",
                           "vaxo_Talker_loadUserEKeywordRepDicFromText",
                           "vaxo_Talker_unloadUserEKeywordRepDic",
                           "vaxo_Talker_setDefaultConfig",
                           "vaxo_Talker_setPathSet",
                           "vaxo_Talker_setSink",
                           "vaxo_Talker_textAnalyze",
                           "vaxo_VaxoTtsTextAnalyzeResult_delete",
                           "vaxo_Talker_compileToImkana",
                           "vaxo_Talker_compileToImphoneme",
                           "vaxo_Talker_talkByImKanaOffset",
                           "vaxo_TalkerConfig_new",
                           "vaxo_TalkerConfig_delete",
                           "vaxo_TalkerConfig_setVaxoKanaEncoding",
                           "vaxo_TalkerConfig_setVolume",
                           "vaxo_TalkerConfig_setMasterVolume",
                           "vaxo_TalkerConfig_setRate",
                           "vaxo_TalkerConfig_setPitch",
                           "vaxo_TalkerConfig_setEmph",
                           "vaxo_TalkerConfig_setWaitTime",
                           "vaxo_TalkerConfig_setStyleColor",
                           "vaxo_TalkerConfig_setMarkerMode",
                           "vaxo_TtsImKana_new",
                           "vaxo_TtsImKana_newFromJson",
                           "vaxo_TtsImKana_delete",
                           "vaxo_TtsImKana_getJson",
                           "vaxo_TtsImPhoneme_new",
                           "vaxo_TtsImPhoneme_delete",
                           "vaxo_TtsImPhoneme_getJson",
                           "vaxo_PathSet_new",
                           "vaxo_PathSet_delete",
                           "vaxo_PathSet_add",
                           "vaxo_PathSet_remove",
                           "vaxo_VaxoKanaConverter_new",
                           "vaxo_VaxoKanaConverter_delete",
                           "vaxo_VaxoKanaConverter_toImkana",
                           "vaxo_UserWordDicParser_toBinDic",
                           "vaxo_UserDicConverter_SymbolDicToEKeywordRepDic",
                           "vaxo_TtsCallbackSink_new",
                           "vaxo_TtsCallbackSink_delete",
                           "vaxo_ImKanaProtector_encode",
                           "vaxo_ImKanaProtector_decode",
                           "vaxo_ImKanaProtector_isProtected",
                           "vaxo_ImKanaProtector_getScheme"}) {
    // EXPECT rather than ASSERT lets the loop go on, so one run lists all missing names.
    EXPECT_NE(library.symbol(name), nullptr) << name;
  }
}

// Opens the engine itself instead of using EngineFixture, because it needs the state before
// initialise. dlopen shares one loaded copy among all opens of the same path, so the engine must
// be terminated again by the end or the fixture's next initialize would answer
// kAlreadyInitialized.
TEST(EngineLibraryTest, InitialiseAndTerminateAnswerTheirErrors) {
  EngineLibrary library(MORVEK_ENGINE_PATH);
  EngineApi api(library);
  unsigned char config[32] = {};
  // Before initialise: no talker, talker calls refused.
  EXPECT_EQ(api.talkerNew(), nullptr);
  EXPECT_EQ(api.terminate(), kNoInitialized);
  // Must stay ahead of the successful configInitialize below, which fills this same block; after
  // that the block would be accepted.
  EXPECT_EQ(api.initialize(config), kInvalidArgument) << "a block the engine did not fill";
  EXPECT_EQ(api.configInitialize(nullptr), kInvalidArgument);
  EXPECT_EQ(api.initialize(nullptr), kInvalidArgument);
  ASSERT_EQ(api.configInitialize(config), kOk);
  ASSERT_EQ(api.initialize(config), kOk);
  EXPECT_EQ(api.initialize(config), kAlreadyInitialized);
  void* talker = api.talkerNew();
  ASSERT_NE(talker, nullptr);
  // Terminates while the talker is still alive on purpose: the handle stays valid to pass and to
  // delete, and the calls below check how it answers.
  EXPECT_EQ(api.terminate(), kOk);
  // A talker that outlives the library is refused, not crashed.
  EXPECT_EQ(api.selectLangDic(talker, "standard"), kNoInitialized);
  void* imkana = api.imKanaNew();
  EXPECT_EQ(api.compileToImkana(talker, imkana, "テスト", 0), kNoInitialized);
  // A marker that is never dereferenced. Starting from a non-null value makes the null check below
  // prove that textAnalyze clears its output even when it refuses the call; starting from null
  // would prove nothing.
  void* result = reinterpret_cast<void*>(1);
  EXPECT_EQ(api.textAnalyze(talker, &result, 1, "テスト", 0), kNoInitialized);
  EXPECT_EQ(result, nullptr);
  // This function returns text and has no room for a code, so its refusal is a null pointer.
  EXPECT_EQ(api.getLangDicVersion(talker, "standard"), nullptr);
  api.imKanaDelete(imkana);
  api.talkerDelete(talker);
  EXPECT_EQ(api.terminate(), kNoInitialized);
}

// The talker has no dictionaries and nothing is created at "/p", yet kInvalidArgument is expected
// instead of kNoLoaded or kNoent. The argument checks therefore have to come before any lookup of
// a key or file.
TEST_F(EngineFixture, NullTalkerAndNullKeysAreInvalidArguments) {
  const int32_t null = kInvalidArgument;
  EXPECT_EQ(api->loadLangDic(nullptr, "k", "/p", 1), null);
  EXPECT_EQ(api->loadLangDic(talker, nullptr, "/p", 1), null);
  EXPECT_EQ(api->loadLangDic(talker, "k", nullptr, 1), null);
  EXPECT_EQ(api->loadLangDic(talker, "", "/p", 1), null);
  EXPECT_EQ(api->selectLangDic(nullptr, "k"), null);
  EXPECT_EQ(api->unloadLangDic(talker, nullptr), null);
  EXPECT_EQ(api->loadVoiceDic(nullptr, "k", "/p", 1), null);
  EXPECT_EQ(api->selectVoiceDic(talker, nullptr), null);
  EXPECT_EQ(api->unloadAllVoiceDic(nullptr), null);
  EXPECT_EQ(api->unloadDic(nullptr, "k"), null);
  // The source "b" is not loaded either, so this also fixes which error wins: the null key is
  // reported before the unknown one.
  EXPECT_EQ(api->generateMergedVoiceDic(talker, "m", nullptr, "b", 0), null);
  EXPECT_EQ(api->loadUserWordDic(talker, "k", nullptr, 0), null);
  EXPECT_EQ(api->loadUserEKeywordRepDicFromText(nullptr, "k", "/p"), null);
  EXPECT_EQ(api->setDefaultConfig(talker, nullptr), null);
  EXPECT_EQ(api->setPathSet(talker, nullptr), null);
  EXPECT_EQ(api->setSink(talker, nullptr), null);
  // The place for the result is itself null here, while the later call passes a good place and a
  // null text, so each pointer is checked on its own.
  EXPECT_EQ(api->textAnalyze(talker, nullptr, 1, "a", 0), null);
  void* result = nullptr;
  EXPECT_EQ(api->textAnalyze(talker, &result, 1, nullptr, 0), null);
  EXPECT_EQ(api->compileToImkana(talker, nullptr, "a", 0), null);
  EXPECT_EQ(api->getLangDicVersion(nullptr, "k"), nullptr);
  // The delete functions return nothing, so these two calls pass simply by coming back, as
  // deleting a null pointer does in C++.
  api->talkerDelete(nullptr);
  api->analyzeResultDelete(nullptr);
}

TEST_F(EngineFixture, UnknownKeysAreNotLoaded) {
  // These functions share the type IntPS, which is what lets them stand in one list; a function
  // with another signature needs a line of its own, as the two calls after the loop have.
  for (auto fn : {api->unloadLangDic, api->selectLangDic, api->unloadVoiceDic, api->selectVoiceDic, api->unloadDic,
                  api->unloadUserWordDic, api->unloadUserEKeywordRepDic}) {
    EXPECT_EQ(fn(talker, "nothing"), kNoLoaded);
  }
  // Unloading everything from a talker that holds no voice is reported as kNoLoaded, not as a
  // success with nothing to do.
  EXPECT_EQ(api->unloadAllVoiceDic(talker), kNoLoaded);
  EXPECT_EQ(api->getLangDicVersion(talker, "nothing"), nullptr);
}

TEST_F(EngineFixture, LanguageDictionaryLoadsOnceAndGivesItsVersion) {
  const auto path = makeLangDictionary(dir.path(), "standard");
  ASSERT_EQ(api->loadLangDic(talker, "standard", path.c_str(), 1), kOk);
  // The key decides, not the file: loading again under a key in use is refused even though the
  // path is the same. The first load stays usable, as the version and select calls below show.
  EXPECT_EQ(api->loadLangDic(talker, "standard", path.c_str(), 1), kAlreadyLoaded);
  EXPECT_STREQ(api->getLangDicVersion(talker, "standard"), "1.0.0");
  EXPECT_EQ(api->selectLangDic(talker, "standard"), kOk);
  // unloadDic takes the key of a language dictionary here, and does so while that dictionary is
  // selected. The second call shows that the key is gone.
  EXPECT_EQ(api->unloadDic(talker, "standard"), kOk);
  EXPECT_EQ(api->unloadDic(talker, "standard"), kNoLoaded);
  // Unloading the selected dictionary leaves nothing to compile with.
  void* imkana = api->imKanaNew();
  EXPECT_EQ(api->compileToImkana(talker, imkana, "テスト", 0), kNoLoaded);
  api->imKanaDelete(imkana);
}

// One row of the table below. The name becomes the end of the test's name, so it must be unique
// and hold only letters, digits and underscores, as googletest demands.
struct BadLangCase {
  const char* name;
  const char* document;  // nullptr: no file at all
  int32_t expected;
};

// Each row runs as a test of its own with a new talker and a new temporary folder, so a file or
// key from one row cannot affect another.
class BadLanguageDictionaryTest : public EngineFixture, public ::testing::WithParamInterface<BadLangCase> {};

TEST_P(BadLanguageDictionaryTest, IsRefusedWithItsCode) {
  const auto folder = dir.path() / "bad";
  // Made for every row, so that "empty" names a folder that exists without an analysis dictionary,
  // while "gone" names none. That difference separates kNoNlpDll from kNoent in the table.
  std::filesystem::create_directories(folder / "empty");
  const auto path = folder / "bad.vaxoldic";
  // With no document the folder exists but the file does not, so the expected kNoent is about the
  // file itself.
  if (GetParam().document) std::ofstream(path) << GetParam().document;
  EXPECT_EQ(api->loadLangDic(talker, "bad", path.c_str(), 1), GetParam().expected);
  // A refused load must not leave its key behind half registered; if it did, this call would find
  // "bad".
  EXPECT_EQ(api->selectLangDic(talker, "bad"), kNoLoaded);
}

// The rows "wrongType" and "unknownRules" point at ".", a folder without analysis files, and still
// expect kFormat. The fields of the document are thus judged before the folder is examined; the
// other order would give kNoNlpDll. Likewise, the two paths that leave the folder must give
// kFormat whether or not they exist on the machine running the test.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLanguageDictionaryTest,
    ::testing::Values(
        BadLangCase{"missing", nullptr, kNoent}, BadLangCase{"notJson", "{not json", kFormat},
        BadLangCase{"wrongType",
                    R"({"contentType":"vaxovdic","version":"1","analysisDictionary":".","accentRules":"standard"})",
                    kFormat},
        BadLangCase{"unknownRules",
                    R"({"contentType":"vaxoldic","version":"1","analysisDictionary":".","accentRules":"osaka"})",
                    kFormat},
        // A path from the file may not leave the dictionary's folder.
        BadLangCase{
            "escapes",
            R"({"contentType":"vaxoldic","version":"1","analysisDictionary":"../../etc","accentRules":"standard"})",
            kFormat},
        BadLangCase{
            "absolute",
            R"({"contentType":"vaxoldic","version":"1","analysisDictionary":"/var/lib/mecab","accentRules":"standard"})",
            kFormat},
        BadLangCase{"noFolder",
                    R"({"contentType":"vaxoldic","version":"1","analysisDictionary":"gone","accentRules":"standard"})",
                    kNoent},
        BadLangCase{"noAnalysis",
                    R"({"contentType":"vaxoldic","version":"1","analysisDictionary":"empty","accentRules":"standard"})",
                    kNoNlpDll}),
    [](const auto& info) { return std::string(info.param.name); });

// One talker goes through the whole life of its voices, so the order of the steps matters: each
// expected code depends on which keys the earlier lines loaded or removed.
TEST_F(EngineFixture, VoiceDictionariesLoadSelectMergeAndUnload) {
  const auto a = writeVoice(dir.path(), "voiceA");
  const auto b = writeVoice(dir.path(), "voiceB");
  ASSERT_EQ(api->loadVoiceDic(talker, "voiceA", a.c_str(), 1), kOk);
  EXPECT_EQ(api->loadVoiceDic(talker, "voiceA", a.c_str(), 1), kAlreadyLoaded);
  ASSERT_EQ(api->loadVoiceDic(talker, "voiceB", b.c_str(), 1), kOk);
  EXPECT_EQ(api->selectVoiceDic(talker, "voiceA"), kOk);
  // The merged voice takes a key of its own beside its two sources, and the same rule against
  // loading a key twice applies to it in the next call.
  EXPECT_EQ(api->generateMergedVoiceDic(talker, "voiceA-voiceB-0", "voiceA", "voiceB", 0), kOk);
  EXPECT_EQ(api->generateMergedVoiceDic(talker, "voiceA-voiceB-0", "voiceA", "voiceB", 0), kAlreadyLoaded);
  // Both sources must be loaded. The new key "x" is unused, so the answer can only concern
  // "missing".
  EXPECT_EQ(api->generateMergedVoiceDic(talker, "x", "voiceA", "missing", 1), kNoLoaded);
  // Both sources are loaded and "y" is free, which leaves the last argument, 2, as the reason for
  // the refusal.
  EXPECT_EQ(api->generateMergedVoiceDic(talker, "y", "voiceA", "voiceB", 2), kInvalidArgument);
  EXPECT_EQ(api->selectVoiceDic(talker, "voiceA-voiceB-0"), kOk);
  // Removes a source of the merged voice while the merged voice is selected; this is allowed.
  EXPECT_EQ(api->unloadVoiceDic(talker, "voiceB"), kOk);
  EXPECT_EQ(api->unloadVoiceDic(talker, "voiceB"), kNoLoaded);
  // Two keys are left at this point, voiceA and the merged one. This call removes both, so
  // repeating it finds nothing and selecting voiceA fails.
  EXPECT_EQ(api->unloadAllVoiceDic(talker), kOk);
  EXPECT_EQ(api->unloadAllVoiceDic(talker), kNoLoaded);
  EXPECT_EQ(api->selectVoiceDic(talker, "voiceA"), kNoLoaded);
}

// Separates a file that exists but cannot be parsed from one that was never written. The folder
// exists in both cases, so kNoent for "w" concerns the file alone.
TEST_F(EngineFixture, BrokenVoiceFilesAreRefused) {
  const auto folder = dir.path() / "v";
  std::filesystem::create_directories(folder);
  // An array cut off before its closing bracket, so parsing fails before any field could be looked
  // at.
  std::ofstream(folder / "v.vaxovdic") << "[1,2";
  EXPECT_EQ(api->loadVoiceDic(talker, "v", (folder / "v.vaxovdic").c_str(), 1), kFormat);
  EXPECT_EQ(api->loadVoiceDic(talker, "w", (folder / "w.vaxovdic").c_str(), 1), kNoent);
  EXPECT_EQ(api->selectVoiceDic(talker, "v"), kNoLoaded);
}

TEST_F(EngineFixture, ConfigurationSettersCheckTheirValues) {
  void* config = api->configNew();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(api->setVaxoKanaEncoding(config, 0), kOk);
  EXPECT_EQ(api->setVaxoKanaEncoding(config, 1), kUnsupported);
  // Every ordered comparison with NaN is false, so a check of the form "value < 0" alone would let
  // it through; the setters have to refuse it explicitly or test for the range they accept.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Holds just the rules common to all five setters. Limits that differ, such as whether zero is
  // allowed, are checked one by one after the loop.
  for (auto setter : {api->setVolume, api->setMasterVolume, api->setRate, api->setPitch, api->setEmph}) {
    EXPECT_EQ(setter(config, 1.25), kOk);
    EXPECT_EQ(setter(config, -0.5), kInvalidArgument);
    EXPECT_EQ(setter(config, nan), kInvalidArgument);
    // The value is one the setters accept, so the null handle is the only possible reason for the
    // refusal.
    EXPECT_EQ(setter(nullptr, 1.0), kInvalidArgument);
  }
  EXPECT_EQ(api->setMasterVolume(config, 8.0), kOk);
  EXPECT_EQ(api->setVolume(config, 0.0), kOk);
  // Zero is a valid volume but not a valid rate, so the two setters cannot share one lower bound.
  EXPECT_EQ(api->setRate(config, 0.0), kInvalidArgument);
  // The kinds 0, 3, 4 and 5 are accepted and 6 is not. The kind and the time are checked
  // separately: the next lines pair a bad kind with a good time and a good kind with -1.
  for (int32_t kind : {3, 4, 5, 0}) EXPECT_EQ(api->setWaitTime(config, kind, 150), kOk) << kind;
  EXPECT_EQ(api->setWaitTime(config, 6, 150), kInvalidArgument);
  EXPECT_EQ(api->setWaitTime(config, 3, -1), kInvalidArgument);
  // The format is a list of name:value pairs, each closed by a comma, the last one included.
  // "A:0.5,B:0.0," is two pairs; the refused texts below lack the colon or have a value that is
  // not a number.
  EXPECT_EQ(api->setStyleColor(config, "A:0.5,B:0.0,"), kOk);
  EXPECT_EQ(api->setStyleColor(config, ""), kOk);
  EXPECT_EQ(api->setStyleColor(config, "A0.5,"), kInvalidArgument);
  EXPECT_EQ(api->setStyleColor(config, "A:x,"), kInvalidArgument);
  EXPECT_EQ(api->setStyleColor(config, nullptr), kInvalidArgument);
  EXPECT_EQ(api->setMarkerMode(config, 1, 2), kOk);
  EXPECT_EQ(api->setMarkerMode(config, 0, 2), kOk);
  // The second number is the same 2 as in the accepted calls, so it is the 4 that is refused.
  EXPECT_EQ(api->setMarkerMode(config, 4, 2), kInvalidArgument);
  EXPECT_EQ(api->setDefaultConfig(talker, config), kOk);
  // The caller still owns the handle after setDefaultConfig and frees it here, while the talker
  // lives on until TearDown.
  api->configDelete(config);
  api->configDelete(nullptr);
}

TEST_F(EngineFixture, ImKanaHoldsValidDocumentsOnly) {
  void* empty = api->imKanaNew();
  EXPECT_STREQ(api->imKanaGetJson(empty), kEmptyImKana);
  api->imKanaDelete(empty);
  void* phoneme = api->imPhonemeNew();
  EXPECT_STREQ(api->imPhonemeGetJson(phoneme), kEmptyImPhoneme);
  api->imPhonemeDelete(phoneme);
  EXPECT_EQ(api->imKanaGetJson(nullptr), nullptr);
  EXPECT_EQ(api->imPhonemeGetJson(nullptr), nullptr);

  // The list goes from text that is not JSON, through a wrong top-level type and missing or
  // wrongly typed members, to a document marked as imphoneme and a sentence that is a number. Each
  // must give no handle at all, so a handle never holds an invalid document.
  for (const char* bad :
       {"", "{", "[]", R"({"body":{}})", R"({"body":{"sentences":{}}})",
        R"({"header":{"contentType":"imphoneme"},"body":{"sentences":[]}})", R"({"body":{"sentences":[1]}})"}) {
    EXPECT_EQ(api->imKanaNewFromJson(bad), nullptr) << bad;
  }
  EXPECT_EQ(api->imKanaNewFromJson(nullptr), nullptr);
  // Has neither "version" nor "encryption" in its header and is still accepted, so those two are
  // optional.
  void* spaced = api->imKanaNewFromJson(R"({ "header": {"contentType": "imkana"}, "body": {"sentences": [ ]} })");
  ASSERT_NE(spaced, nullptr);
  // The text comes back in compact form: spaces are gone, the order of the members is kept and the
  // absent header fields are not filled in.
  EXPECT_STREQ(api->imKanaGetJson(spaced), R"({"header":{"contentType":"imkana"},"body":{"sentences":[]}})");
  api->imKanaDelete(spaced);
}

TEST_F(EngineFixture, PathSetAddsAndRemovesKeysOnce) {
  void* set = api->pathSetNew();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(api->pathSetAdd(set, "chime01", "/tmp/チャイム.wav"), kOk);
  // The path differs from the first one, but the key is in use, so this is refused and not treated
  // as a replacement.
  EXPECT_EQ(api->pathSetAdd(set, "chime01", "/tmp/other.wav"), kAlreadyLoaded);
  EXPECT_EQ(api->setPathSet(talker, set), kOk);
  // Works on the caller's handle after the set was given to the talker, so handing it over does
  // not take it away from the caller.
  EXPECT_EQ(api->pathSetRemove(set, "chime01"), kOk);
  EXPECT_EQ(api->pathSetRemove(set, "chime01"), kNoLoaded);
  EXPECT_EQ(api->pathSetAdd(set, nullptr, "/x"), kInvalidArgument);
  EXPECT_EQ(api->pathSetAdd(nullptr, "k", "/x"), kInvalidArgument);
  EXPECT_EQ(api->pathSetRemove(nullptr, "k"), kInvalidArgument);
  // The talker keeps what it was given: deleting the handle first must not leave it dangling.
  api->pathSetDelete(set);
  // With no voice loaded the answer is known in advance; the call is there to show that the talker
  // still works once the handle is gone. TearDown then deletes the talker, which comes after the
  // set as well.
  EXPECT_EQ(api->unloadAllVoiceDic(talker), kNoLoaded);
}

// Has the exact signature sinkNew takes, so it can be passed without a cast.
int32_t ignoreEvent(void*, void*) { return 0; }

TEST_F(EngineFixture, SinkNeedsAnEventFunction) {
  // Without an event function no sink is made, and the failure shows as a null handle because the
  // function returns no code.
  EXPECT_EQ(api->sinkNew(nullptr, nullptr), nullptr);
  int userData = 0;
  void* sink = api->sinkNew(&ignoreEvent, &userData);
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(api->setSink(talker, sink), kOk);
  // As with the path set, the handle goes before the talker that was given it, and TearDown
  // deletes the talker afterwards.
  api->sinkDelete(sink);
  api->sinkDelete(nullptr);
}

TEST_F(EngineFixture, InvalidUtf8TextIsRefused) {
  // With a language selected, kNoLoaded is ruled out and the text is the only thing left to
  // refuse.
  useLanguage();
  // E3 announces three bytes and 81 is a proper second one, but "a" stands where a byte from 80 to
  // BF must follow. The closing zero is needed because the text is passed as a C string.
  const char bad[] = {'\xE3', '\x81', 'a', '\0'};
  void* result = nullptr;
  EXPECT_EQ(api->textAnalyze(talker, &result, 1, bad, 0), kInvalidArgument);
  EXPECT_EQ(result, nullptr);
  void* imkana = api->imKanaNew();
  EXPECT_EQ(api->compileToImkana(talker, imkana, bad, 0), kInvalidArgument);
  api->imKanaDelete(imkana);
}

// The text is passed on as a C string, so a row cannot contain a zero byte; everything after it
// would be lost.
struct Utf8Case {
  const char* name;
  const char* text;
  bool valid;
};

// Failures name the case, not the bytes of the record.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8TextTest : public EngineFixture, public ::testing::WithParamInterface<Utf8Case> {};

// Input is refused unless it is UTF-8 in the strict sense: at the edges of each sequence length,
// of the surrogates and of the last code point, as kana and kanji are checked on a path of their
// own.
TEST_P(Utf8TextTest, IsCompiledOnlyWhenStrictUtf8) {
  // The ASSERTs inside useLanguage leave only that helper, not this test. If the dictionary fails
  // to load, the test goes on and fails again at the compile call, so read the first failure.
  useLanguage();
  // Puts the bytes between valid Japanese text, so a fault has to be found in the middle of a
  // string, after correct characters have been read and with more to come.
  const std::string text = std::string("今日は") + GetParam().text + "晴れ";
  void* imkana = api->imKanaNew();
  EXPECT_EQ(api->compileToImkana(talker, imkana, text.c_str(), 0), GetParam().valid ? kOk : kInvalidArgument);
  api->imKanaDelete(imkana);
}

// The rows come in pairs around a limit. E0 A0 80 is U+0800, the first code point needing three
// bytes, while E0 9F BF would be 7FF, which fits in two. ED 9F BF is U+D7FF and ED A0 80 would be
// D800, the first surrogate. F4 8F BF BF is U+10FFFF and F4 90 80 80 would be 110000, past the
// end. C1 BF would be 7F, which needs one byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8TextTest,
    ::testing::Values(
        Utf8Case{"kana", "\xE3\x81\x82", true}, Utf8Case{"twoBytes", "\xC3\xA9", true},
        Utf8Case{"lastBeforeSurrogates", "\xED\x9F\xBF", true}, Utf8Case{"firstAfterSurrogates", "\xEE\x80\x80", true},
        Utf8Case{"firstThreeByte", "\xE0\xA0\x80", true}, Utf8Case{"lastThreeByte", "\xEF\xBF\xBF", true},
        Utf8Case{"fourBytes", "\xF0\x9F\x98\x80", true}, Utf8Case{"lastCodePoint", "\xF4\x8F\xBF\xBF", true},
        Utf8Case{"overlongThreeByte", "\xE0\x9F\xBF", false}, Utf8Case{"surrogate", "\xED\xA0\x80", false},
        Utf8Case{"secondByteNotContinuation", "\xE3\x41\x82", false},
        Utf8Case{"thirdByteNotContinuation", "\xE3\x81\xC2", false}, Utf8Case{"loneContinuation", "\x82", false},
        Utf8Case{"overlongTwoByte", "\xC1\xBF", false}, Utf8Case{"pastLastCodePoint", "\xF4\x90\x80\x80", false},
        Utf8Case{"invalidLead", "\xFF", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineFixture, KanaNotationBecomesImKana) {
  void* converter = api->kanaConverterNew();
  ASSERT_NE(converter, nullptr);
  const std::string notation = "キョ'ーワ/ヨ'イ、テ'ンキデ_スカ？";
  // A null buffer of size 0 asks only for the length, which does not count the closing zero.
  const int32_t length = api->kanaToImkana(nullptr, 0, notation.c_str(), 0);
  ASSERT_GT(length, 0);
  // One byte more than the length leaves room for the closing zero; buffer.size() passes that full
  // size on.
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  EXPECT_EQ(api->kanaToImkana(buffer.data(), buffer.size(), notation.c_str(), 0), length);
  // c_str() makes the parser stop at the closing zero. The string itself includes that byte, and
  // parsing all of it would fail on it.
  const auto document = Json::parse(buffer.c_str());
  // Shows how each mark is carried over: "/" between phrases becomes a space, "、" the pause [_1],
  // "_ス" the devoiced "ス*", and the full-width "？" the ending "?". The accent marks stay where
  // they were.
  EXPECT_EQ(renderDocument(document), "キョ'ーワ ヨ'イ[_1] テ'ンキデス*カ?");
  // A buffer one byte short is refused rather than overrun.
  std::string small(static_cast<size_t>(length), '\0');
  EXPECT_EQ(api->kanaToImkana(small.data(), small.size(), notation.c_str(), 0), kResourceFull);
  // Letters that are not kana, two accent marks in a row and a null text are all refused. The
  // checks accept zero as well as negative values, so they do not fix a particular code.
  EXPECT_LE(api->kanaToImkana(nullptr, 0, "abc", 0), 0);
  EXPECT_LE(api->kanaToImkana(nullptr, 0, "キ''", 0), 0);
  EXPECT_LE(api->kanaToImkana(nullptr, 0, nullptr, 0), 0);
  api->kanaConverterDelete(converter);
}

TEST_F(EngineFixture, ProtectedImKanaRoundTripsAndPlainPassesThrough) {
  const std::string plain =
      R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"plain"},"body":{"sentences":[{"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア","devoice":"auto"},{"type":"pause","pause":"eos"}],"accents":[{"begin":0,"accentUp":1,"accentDown":1,"bound":"|0"}],"controls":[]}]}})";
  int32_t code = 0;
  const std::string cipher = callForText(api->protectEncode, plain.c_str(), &code);
  // Must stop the test here: callForText gives an empty string on failure, and parsing that would
  // throw instead of reporting the code.
  ASSERT_GT(code, 0);
  const auto stored = Json::parse(cipher);  // stores embed it as JSON
  EXPECT_TRUE(stored.is_object());
  // The header stays readable in the stored form, and its "encryption" value names the scheme in
  // place of "plain".
  EXPECT_EQ(stored["header"]["encryption"], api->protectScheme());
  EXPECT_EQ(cipher.find("ア"), std::string::npos);
  EXPECT_EQ(api->protectIsProtected(cipher.c_str()), 1);
  EXPECT_EQ(api->protectIsProtected(plain.c_str()), 0);
  EXPECT_EQ(callForText(api->protectEncode, plain.c_str()), cipher) << "the same text gives the same stored form";
  EXPECT_EQ(callForText(api->protectDecode, cipher.c_str()), plain);
  // Text that was never protected is returned byte for byte by decode, so a caller can pass either
  // kind without checking first.
  EXPECT_EQ(callForText(api->protectDecode, plain.c_str()), plain);
  EXPECT_EQ(callForText(api->protectEncode, cipher.c_str()), cipher) << "no double protection";
  // Texts of every length modulo three: the stored body ends with two, one or no padding marks.
  for (const std::string tail : {"", "x", "xy"}) {
    const std::string shortPlain = R"({"n":")" + tail + R"("})";
    EXPECT_EQ(callForText(api->protectDecode, callForText(api->protectEncode, shortPlain.c_str()).c_str()), shortPlain);
  }

  callForText(api->protectEncode, "{broken", &code);
  // The returned text is empty for every failure, so only the code can tell that this was a format
  // error.
  EXPECT_EQ(code, kFormat);
  auto tampered = Json::parse(cipher);
  // The header is left as it was, so the document still counts as protected and decode has to fail
  // on the body rather than pass it through as plain.
  tampered["body"] = "!!!!";
  callForText(api->protectDecode, tampered.dump().c_str(), &code);
  EXPECT_EQ(code, kFormat);
  // Called directly, not through callForText, since no text is expected and the first answer is
  // the whole result.
  EXPECT_EQ(api->protectEncode(nullptr, 0, nullptr), kInvalidArgument);
}

// A stored form that is the same document written another way (spaced, escaped, keys in another
// order) decodes as the written one does; a damaged one is refused whichever way it is written.
TEST_F(EngineFixture, ProtectedImKanaDecodesHoweverTheDocumentIsWritten) {
  const std::string plain = R"({"body":{"sentences":[]},"note":"ア"})";
  const std::string cipher = callForText(api->protectEncode, plain.c_str());
  const auto stored = Json::parse(cipher);
  const std::string body = stored["body"];
  // The cases below are cut from the raw text, so the body's position in it is needed. Finding it
  // relies on encode writing the body without escapes, which the ASSERT confirms.
  const std::size_t at = cipher.find(body);
  ASSERT_NE(at, std::string::npos);
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(body[0]));
  // ordered_json keeps members in the order they were added, so adding the body first really does
  // write it ahead of the header. A sorting JSON type would hide the difference.
  Json reordered = Json::object();
  reordered["body"] = body;
  reordered["header"] = stored["header"];
  // Cuts out only the characters between the quotes, so the member remains with an empty string as
  // its value.
  const std::string emptyBody = cipher.substr(0, at) + cipher.substr(at + body.size());
  // The body's first character one step over: the text's first byte is no longer "{".
  std::string otherBody = cipher;
  // Picks "B" when the first character is "A" and "A" otherwise, so the character changes whatever
  // the body starts with and the length stays the same.
  otherBody[at] = body[0] == 'A' ? 'B' : 'A';

  // A case with no decoded text is one that must be refused with kFormat. The optional keeps that
  // apart from a text that decodes to something.
  const struct {
    const char* name;
    std::string text;
    std::optional<std::string> decoded;
  } cases[] = {
      {"as written", cipher, plain},
      {"spaced", stored.dump(1), plain},
      {"an escaped body", cipher.substr(0, at) + escaped + cipher.substr(at + 1), plain},
      {"keys in another order", reordered.dump(), plain},
      {"a body one short", cipher.substr(0, at) + body.substr(1) + cipher.substr(at + body.size()), std::nullopt},
      {"an empty body", emptyBody, std::nullopt},
      {"a body that is not a document", otherBody, std::nullopt},
      {"text after the document", cipher + "x", std::nullopt},
  };
  // Goes through all the cases even after a failure, and the name printed with it tells which way
  // of writing was at fault.
  for (const auto& c : cases) {
    int32_t code = 0;
    const std::string decoded = callForText(api->protectDecode, c.text.c_str(), &code);
    if (c.decoded) {
      EXPECT_EQ(decoded, *c.decoded) << c.name;
    } else {
      EXPECT_EQ(code, kFormat) << c.name;
    }
  }
}

}  // namespace
}  // namespace tavrin::test
