/*
 * Runs the phrase and symbol-pause dictionary objects against real files in a temporary directory,
 * with a fake engine standing in for registration and encoding. Both objects share one writer and
 * one engine, so a test sets up a file and the engine's answers, awaits an operation with
 * finish(), then checks the returned result, the file's exact text, the engine's call list or the
 * log. Two kinds of operation are covered: registering a file with the engine, and rewriting its
 * contents by edit, delete or restructure.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fake_user_dictionary_engine.h"
#include "imkana_fixtures.h"
#include "support/recording_log.h"
#include "support/started_task.h"
#include "support/temp_dir.h"
#include "user_dictionary/phrase_dictionary.h"
#include "user_dictionary/symbol_pause_dictionary.h"

namespace tavrin {
namespace {

using test::finish;
using test::Json;
using test::phraseLine;
using test::sentenceOf;
using test::symbolLine;
using test::TempDir;
using R = UserDicOperationResult;

const std::string kHeaderObjects = R"({"contentType":"ekdic","version":[1,0,0]})";
// Same header with compatibility 2 in its metadata. Restructure has to replace it with the plain
// header, so a test that starts from this one can tell a rewritten file from an untouched one.
const std::string kOldHeaderObjects =
    R"({"contentType":"ekdic","version":[1,0,0],"metadata":{"vaxoeditor":{"compatibility":2}}})";
const std::string kSepObjects = "------";

// Ends the last line with a newline too, which is the form the writer produces. Comparing a file
// with this text therefore also checks its final newline.
std::string joinedObjects(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// Members are built in declaration order, and later ones use earlier ones: the paths need dir, the
// writer needs engine, and the two dictionaries need all of them. Keep that order when adding
// members.
class DictionaryObjectsTest : public testing::Test {
 protected:
  TempDir dir;
  test::FakeUserDictionaryEngine engine;
  DictionaryWriter writer{engine};
  test::RecordingLog log;
  std::filesystem::path phrasePath = dir / "user.pdic";
  std::filesystem::path symbolPath = dir / "user.sdic";
  PhraseDictionary phrases{phrasePath, engine, writer, log};
  SymbolPauseDictionary symbols{symbolPath, engine, writer};
  std::string tokyo = phraseLine("東京", sentenceOf({"ト", "ウ", "キョ", "ウ"}));
  std::string osaka = phraseLine("大阪", sentenceOf({"オ", "オ", "サ", "カ"}));
};

TEST_F(DictionaryObjectsTest, LoadRegistersUnderThePathAndReplacesAnEarlierRegistration) {
  TempDir::writeFile(phrasePath, kHeaderObjects + "\n");
  EXPECT_EQ(finish(phrases.loadDic()), R::success);
  EXPECT_EQ(engine.registered.at(phrasePath.string()), phrasePath);
  EXPECT_EQ(finish(phrases.loadDic()), R::success);
  const auto key = phrasePath.string();
  // The first load sends one "load". The second is answered alreadyLoaded, so loadDic unloads the
  // key and loads again, giving load, unload, load after the initial load.
  EXPECT_EQ(engine.calls, (std::vector<std::string>{"load " + key, "load " + key, "unload " + key, "load " + key}));
}

TEST_F(DictionaryObjectsTest, RefusedFileFailsToLoad) {
  TempDir::writeFile(phrasePath, kHeaderObjects + "\n");
  engine.refusedFiles.insert(phrasePath);
  EXPECT_EQ(finish(phrases.loadDic()), R::failureUnknown);
}

TEST_F(DictionaryObjectsTest, RestructureBringsAReadableFileIntoNormalForm) {
  // Cutting the stored line in two checks that the lines between separators are joined without a
  // newline. The result must have one line per entry, LF endings, the plain header and no trailing
  // separator.
  const auto half = tokyo.size() / 2;
  TempDir::writeFile(phrasePath, kOldHeaderObjects + "\r\n------\r\n" + tokyo.substr(0, half) + "\r\n" +
                                     tokyo.substr(half) + "\r\n------\r\n" + osaka + "\r\n------\r\n");
  finish(phrases.restructure());
  EXPECT_EQ(TempDir::readFile(phrasePath), joinedObjects({kHeaderObjects, kSepObjects, tokyo, kSepObjects, osaka}));
  EXPECT_TRUE(log.messages(LogSink::Level::warning).empty());
}

TEST_F(DictionaryObjectsTest, RestructureOfAnEmptyFileWritesTheHeader) {
  TempDir::writeFile(phrasePath, "");
  finish(phrases.restructure());
  EXPECT_EQ(TempDir::readFile(phrasePath), kHeaderObjects + "\n");
}

// Guards against a file without separators reading as empty and being rewritten to the header alone.
TEST_F(DictionaryObjectsTest, RestructureLeavesAFileItCannotReadUntouched) {
  // Four unreadable shapes: header and entry with no separator, plain text, a foreign JSON object,
  // and a broken entry after a proper separator.
  for (const std::string& text :
       {kHeaderObjects + "\n" + tokyo + "\n", std::string("メモ：大事な言葉\n"), std::string(R"({"some":"user data"})"),
        joinedObjects({kHeaderObjects, kSepObjects, "{broken"})}) {
    TempDir::writeFile(phrasePath, text);
    // The log outlives one pass of the loop, so without clearing it the second text would already
    // find two warnings.
    log.entries.clear();
    finish(phrases.restructure());
    EXPECT_EQ(TempDir::readFile(phrasePath), text);
    ASSERT_EQ(log.messages(LogSink::Level::warning).size(), 1u);
    EXPECT_EQ(log.messages(LogSink::Level::warning)[0],
              "Exception occurred in PhraseDictionary.loadDic() #1: UserDicOperationResult.failureBadFormat");
  }
}

TEST_F(DictionaryObjectsTest, RestructureThatCannotWriteLogsAndKeepsTheFile) {
  const auto text = joinedObjects({kHeaderObjects, kSepObjects, tokyo});
  TempDir::writeFile(phrasePath, text);
  // Decoding still works, so the file is read successfully and the failure comes only when the
  // entries are encoded for writing. That is why the message carries #0 here and #1 where reading
  // failed.
  engine.failEncode = true;
  finish(phrases.restructure());
  EXPECT_EQ(TempDir::readFile(phrasePath), text);
  EXPECT_EQ(log.messages(LogSink::Level::warning),
            (std::vector<std::string>{
                "Exception occurred in PhraseDictionary.loadDic() #0: UserDicOperationResult.failureUnknown"}));
}

TEST_F(DictionaryObjectsTest, PhraseEditsGoToItsFile) {
  TempDir::writeFile(phrasePath, kHeaderObjects + "\n");
  EXPECT_EQ(finish(phrases.editElement(std::nullopt, PhraseEntry(-1, "東京", sentenceOf({"ト", "ウ", "キョ", "ウ"})))),
            (WriteUserDicResult{R::success, phrasePath}));
  EXPECT_EQ(
      finish(phrases.editElement(std::nullopt, PhraseEntry(-1, "大阪", sentenceOf({"オ", "オ", "サ", "カ"})))).result,
      R::success);
  // Entries are numbered from zero in file order, so index 0 is the first one appended and the
  // second remains.
  EXPECT_EQ(finish(phrases.deleteElement(0)).result, R::success);
  const auto read = finish(phrases.readContents());
  ASSERT_EQ(read.entryList.size(), 1u);
  EXPECT_EQ(read.entryList[0].headline, "大阪");
}

TEST_F(DictionaryObjectsTest, SymbolPauseReadRegistersFirstAndShowsNothingWhenRefused) {
  TempDir::writeFile(symbolPath, joinedObjects({kHeaderObjects, kSepObjects, symbolLine("・", 120)}));
  const auto read = finish(symbols.readContents());
  ASSERT_EQ(read.result, R::success);
  EXPECT_EQ(read.entryList, (std::vector<SymbolPauseEntry>{SymbolPauseEntry::make(0, "・", 120)}));
  EXPECT_TRUE(engine.registered.count(symbolPath.string()));

  // The fake answers alreadyLoaded before it looks at refusedFiles, so the earlier registration
  // must go for the refusal to be the first answer.
  engine.registered.clear();
  engine.refusedFiles.insert(symbolPath);
  const auto refused = finish(symbols.readContents());
  EXPECT_EQ(refused.result, R::failureUnknown);
  EXPECT_TRUE(refused.entryList.empty());
}

TEST_F(DictionaryObjectsTest, SymbolPauseEditsGoToItsFile) {
  TempDir::writeFile(symbolPath, kHeaderObjects + "\n");
  EXPECT_EQ(finish(symbols.editElement(std::nullopt, SymbolPauseEntry::make(-1, "・", 100))).result, R::success);
  EXPECT_EQ(finish(symbols.editElement(0, SymbolPauseEntry::make(-1, "・", 200))).result, R::success);
  EXPECT_EQ(TempDir::readFile(symbolPath), joinedObjects({kHeaderObjects, kSepObjects, symbolLine("・", 200)}));
  EXPECT_EQ(finish(symbols.deleteElement(0)).result, R::success);
  // Deleting the only entry leaves the separator that stood before it.
  EXPECT_EQ(TempDir::readFile(symbolPath), joinedObjects({kHeaderObjects, kSepObjects}));
  EXPECT_EQ(finish(symbols.deleteElement(0)).result, R::success);  // the trailing separator opens no entry
}

}  // namespace
}  // namespace tavrin
