/*
 * Pins down the line-based dictionary format by comparing whole file texts before and after each
 * operation of the reader and writer. A file is a header, then entries each preceded by a
 * separator line; the tests cover which texts are readable, how append, replace, delete, overwrite
 * and header update change them, and which bytes must survive. Failures must leave the old file as
 * it was. The writer also holds a guard while a write is pending, and the gate of the fake engine
 * keeps a write suspended long enough to test it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "fake_user_dictionary_engine.h"
#include "imkana_fixtures.h"
#include "support/started_task.h"
#include "support/temp_dir.h"
#include "user_dictionary/dictionary_reader.h"
#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/word_dictionary.h"

namespace tavrin {
namespace {

using test::finish;
using test::Json;
using test::phraseLine;
using test::sentenceOf;
using test::StartedTask;
using test::symbolLine;
using test::TempDir;
using R = UserDicOperationResult;

const std::string kHeader = R"({"contentType":"ekdic","version":[1,0,0]})";
// Reads as compatibility 2, while kHeader reads as 1. It also shows which operations rewrite the
// header: append, overwrite and header update turn it into kHeader, whereas delete keeps it.
const std::string kOldHeader =
    R"({"contentType":"ekdic","version":[1,0,0],"metadata":{"vaxoeditor":{"compatibility":2}}})";
const std::string kSep = "------";

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// Reader and writer share one engine, so what the writer encodes the reader can decode. The path
// is only a name until write() is called, which lets a test start with a missing file.
class JsonLinesTest : public testing::Test {
 protected:
  void write(const std::string& text) { TempDir::writeFile(path, text); }
  std::string content() const { return TempDir::readFile(path); }
  ReadUserDicResult<PhraseEntry> readPhrases() { return finish(reader.readPdic(path)); }
  // Drops the result status. A failed read has no entries, so it shows up here as an empty list.
  std::vector<std::string> headlines() {
    std::vector<std::string> names;
    for (const auto& entry : readPhrases().entryList) names.push_back(entry.headline);
    return names;
  }

  TempDir dir;
  std::filesystem::path path = dir / "user.pdic";
  test::FakeUserDictionaryEngine engine;
  DictionaryReader reader{engine};
  DictionaryWriter writer{engine};
  // Stored lines of three phrases, as the engine wrote them.
  std::string tokyo = phraseLine("東京", sentenceOf({"ト", "ウ", "キョ", "ウ"}));
  std::string osaka = phraseLine("大阪", sentenceOf({"オ", "オ", "サ", "カ"}));
  std::string kyoto = phraseLine("京都", sentenceOf({"キョ", "ウ", "ト"}));
};

TEST_F(JsonLinesTest, ReadsEntriesInFileOrderNumberedFromZero) {
  write(joined({kHeader, kSep, tokyo, kSep, osaka}));
  const auto read = readPhrases();
  ASSERT_EQ(read.result, R::success);
  ASSERT_EQ(read.entryList.size(), 2u);
  EXPECT_EQ(read.entryList[0].index, 0);
  EXPECT_EQ(read.entryList[1].index, 1);
  EXPECT_EQ(read.entryList[1].headline, "大阪");
  // Compares the decoded sentence, so the entry must pass through the stored form and come back
  // equal as JSON.
  EXPECT_EQ(read.entryList[1].sentence(), sentenceOf({"オ", "オ", "サ", "カ"}));
}

// One file text with the outcome expected from reading it. The compatibility is checked for failed
// reads as well, where it is whatever was known before the failure, or 1.
struct ReadCase {
  const char* name;
  std::string text;
  R result;
  int compatibility;
  size_t entries;
};

class JsonLinesReadTest : public JsonLinesTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(JsonLinesReadTest, GivesStatusCompatibilityAndEntries) {
  write(GetParam().text);
  const auto read = readPhrases();
  EXPECT_EQ(read.result, GetParam().result);
  EXPECT_EQ(read.compatibility, GetParam().compatibility);
  EXPECT_EQ(read.entryList.size(), GetParam().entries);
}

// Lives at namespace scope because the parameter table below is evaluated outside a fixture object
// and cannot use its members.
const std::string kEntry = phraseLine("語", sentenceOf({"ゴ"}));

// A failed read yields no entries at all: BadEntryKeepsCompatibility has one good entry before the
// bad one and still expects 0, yet keeps the 2 already taken from the header. Without a separator
// the text must be blank or exactly a known header, and then compatibility stays 1 even for the
// old one. The names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Files, JsonLinesReadTest,
    testing::Values(
        ReadCase{"Empty", "", R::success, 1, 0}, ReadCase{"HeaderOnly", kHeader + "\n", R::success, 1, 0},
        ReadCase{"HeaderOnlyNoNewline", kHeader, R::success, 1, 0},
        ReadCase{"HeaderAndTrailingSeparator", joined({kHeader, kSep}), R::success, 1, 0},
        ReadCase{"TrailingSeparatorAfterEntry", joined({kHeader, kSep, kEntry, kSep}), R::success, 1, 1},
        ReadCase{"CrLfNoFinalNewline", kHeader + "\r\n------\r\n" + kEntry + "\r\n------\r\n" + kEntry, R::success, 1,
                 2},
        ReadCase{"EntrySpreadOverLines", joined({kHeader, kSep, kEntry.substr(0, 20), kEntry.substr(20)}), R::success,
                 1, 1},
        ReadCase{"HeaderSpreadOverLines", joined({kHeader.substr(0, 10), kHeader.substr(10), kSep, kEntry}), R::success,
                 1, 1},
        ReadCase{"SeparatorFirst", joined({kSep, kEntry}), R::failureBadFormat, 1, 0},
        ReadCase{"TwoSeparatorsInARow", joined({kHeader, kSep, kSep, kEntry}), R::failureBadFormat, 1, 0},
        ReadCase{"EmptyVaxoeditor", joined({R"({"metadata":{"vaxoeditor":{}}})", kSep, kEntry}), R::success, 1, 1},
        ReadCase{"NullMetadata", joined({R"({"metadata":null})", kSep}), R::success, 1, 0},
        ReadCase{"Compatibility2", joined({kOldHeader, kSep, kEntry}), R::success, 2, 1},
        ReadCase{"Compatibility5", joined({R"({"metadata":{"vaxoeditor":{"compatibility":5}}})", kSep}), R::success, 5,
                 0},
        ReadCase{"CompatibilityText", joined({R"({"metadata":{"vaxoeditor":{"compatibility":"2"}}})", kSep}),
                 R::failureBadFormat, 1, 0},
        ReadCase{"MetadataNotObject", joined({R"({"metadata":[]})", kSep}), R::failureBadFormat, 1, 0},
        ReadCase{"HeaderNotObject", joined({"[]", kSep}), R::failureBadFormat, 1, 0},
        ReadCase{"BadEntryKeepsCompatibility", joined({kOldHeader, kSep, kEntry, kSep, "{}"}), R::failureBadFormat, 2,
                 0},
        ReadCase{"ImkanaAsText", joined({kHeader, kSep, R"({"keyword":"a","replace":{"imkana":"x"}})"}),
                 R::failureBadFormat, 1, 0},
        ReadCase{"MalformedUtf8", joined({kHeader, kSep, kEntry, "\xff"}), R::failureUnknown, 1, 0},
        // A separator line lost: the header and the entry run together and are no header.
        ReadCase{"NoSeparatorButEntryText", joined({kHeader, kEntry}), R::failureBadFormat, 1, 0},
        ReadCase{"NoSeparatorPlainText", "これは辞書ではありません\n", R::failureBadFormat, 1, 0},
        // Any JSON object passed for a header here, and the restructure then emptied the file.
        ReadCase{"NoSeparatorOtherObject", R"({"some":"user data"})", R::failureBadFormat, 1, 0},
        ReadCase{"NoSeparatorHeaderWithMore", R"({"contentType":"ekdic","words":["語"]})", R::failureBadFormat, 1, 0},
        ReadCase{"NoSeparatorOtherContentType", R"({"contentType":"imkana"})", R::failureBadFormat, 1, 0},
        ReadCase{"OldHeaderOnlyCountsForNothing", kOldHeader, R::success, 1, 0},
        ReadCase{"OnlyBlankLines", "\n \n", R::success, 1, 0}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Writes do not create a dictionary, and that includes an overwrite with an empty list. The
// sibling check makes sure no partial file is left next to the missing one.
TEST_F(JsonLinesTest, MissingFileIsNotExist) {
  EXPECT_EQ(readPhrases().result, R::failureNotExist);
  EXPECT_EQ(finish(writer.writePdicElement(path, std::nullopt, PhraseEntry(-1, "語"))).result, R::failureNotExist);
  EXPECT_EQ(finish(writer.deletePdicElement(path, 0)).result, R::failureNotExist);
  EXPECT_EQ(finish(writer.overwritePdic(path, {})).result, R::failureNotExist);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(path)));
}

// The index of -1 is a placeholder: the position comes from the writer's own argument, where
// nullopt means append.
PhraseEntry newEntry(const char* headline, std::vector<std::string> morae) {
  return PhraseEntry(-1, headline, sentenceOf(morae));
}

TEST_F(JsonLinesTest, AppendToHeaderOnlyFileAddsSeparatorAndEntry) {
  write(kHeader + "\n");
  const auto result = finish(writer.writePdicElement(path, std::nullopt, newEntry("東京", {"ト", "ウ", "キョ", "ウ"})));
  EXPECT_EQ(result, (WriteUserDicResult{R::success, path}));
  // The appended line must equal the fixture's stored line byte for byte, which ties the writer's
  // key order and default values to phraseLine().
  EXPECT_EQ(content(), joined({kHeader, kSep, tokyo}));
}

TEST_F(JsonLinesTest, AppendAfterTrailingSeparatorAddsNoSecondOne) {
  write(joined({kHeader, kSep, tokyo, kSep}));
  ASSERT_EQ(finish(writer.writePdicElement(path, std::nullopt, newEntry("大阪", {"オ", "オ", "サ", "カ"}))).result,
            R::success);
  // The trailing separator already opens the slot for the next entry. A second one in a row would
  // make the file unreadable, as TwoSeparatorsInARow shows.
  EXPECT_EQ(content(), joined({kHeader, kSep, tokyo, kSep, osaka}));
}

TEST_F(JsonLinesTest, AppendKeepsOtherEntriesByteForByteAndRewritesTheHeader) {
  // An entry spread over two lines stays as it is; only the header becomes this build's.
  const auto half = tokyo.size() / 2;
  // The source has CRLF endings and no final newline. Both are normalized to LF, so only the text
  // of the lines is preserved, including the split in the middle of the entry.
  write(kOldHeader + "\r\n------\r\n" + tokyo.substr(0, half) + "\r\n" + tokyo.substr(half));
  ASSERT_EQ(finish(writer.writePdicElement(path, std::nullopt, newEntry("大阪", {"オ", "オ", "サ", "カ"}))).result,
            R::success);
  EXPECT_EQ(content(), joined({kHeader, kSep, tokyo.substr(0, half), tokyo.substr(half), kSep, osaka}));
  // The old header said 2, so reading 1 confirms that the compatibility mark went with it.
  EXPECT_EQ(readPhrases().compatibility, 1);
}

TEST_F(JsonLinesTest, ReplaceChangesOnlyThatEntry) {
  write(joined({kHeader, kSep, tokyo, kSep, osaka, kSep, kyoto}));
  // Replacing index 1 with a phrase that also stands at index 2 is allowed: duplicates are neither
  // merged nor refused. The next write to index 2 must then hit the last entry and not its twin.
  ASSERT_EQ(finish(writer.writePdicElement(path, 1, newEntry("京都", {"キョ", "ウ", "ト"}))).result, R::success);
  EXPECT_EQ(content(), joined({kHeader, kSep, tokyo, kSep, kyoto, kSep, kyoto}));
  ASSERT_EQ(finish(writer.writePdicElement(path, 2, newEntry("大阪", {"オ", "オ", "サ", "カ"}))).result, R::success);
  EXPECT_EQ(headlines(), (std::vector<std::string>{"東京", "京都", "大阪"}));
}

// Guards against reporting success for a replacement that stored nothing.
TEST_F(JsonLinesTest, ReplacingAMissingEntryFailsAndLeavesTheFile) {
  // The old header is used on purpose: an attempt that rewrote only the header before failing
  // would change the text and be caught.
  for (const std::string& text : {joined({kOldHeader, kSep, tokyo}), kOldHeader + "\n"}) {
    write(text);
    // With one entry, 1 is just past the end, 5 is far past it and -1 is below the range. In the
    // file with only a header, none of them exists either.
    for (const int index : {1, 5, -1}) {
      EXPECT_EQ(finish(writer.writePdicElement(path, index, newEntry("大阪", {"オ"}))).result, R::failureUnknown)
          << index;
      EXPECT_EQ(content(), text);
    }
  }
  // The index is checked before the entry is encoded, so a replacement that cannot succeed costs
  // no engine call.
  EXPECT_EQ(engine.encodeCount, 0);
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(path)));
}

TEST_F(JsonLinesTest, DeleteMiddleEntryTakesItsSeparatorAndKeepsTheOwnHeader) {
  write(joined({kOldHeader, kSep, tokyo, kSep, osaka, kSep, kyoto}));
  ASSERT_EQ(finish(writer.deletePdicElement(path, 1)).result, R::success);
  // Removing the entry together with one separator keeps a single separator between its
  // neighbours. Unlike an append, a delete adds nothing in the current format, so the old header
  // can stay.
  EXPECT_EQ(content(), joined({kOldHeader, kSep, tokyo, kSep, kyoto}));
  const auto read = readPhrases();
  ASSERT_EQ(read.entryList.size(), 2u);
  EXPECT_EQ(read.entryList[1].headline, "京都");
  // Indexes are positions and not stored ids: the third phrase was at 2 and is read at 1 after the
  // delete. Callers that hold indexes must read again after deleting.
  EXPECT_EQ(read.entryList[1].index, 1);
}

TEST_F(JsonLinesTest, DeleteLastEntryLeavesATrailingSeparator) {
  write(joined({kHeader, kSep, tokyo, kSep, osaka}));
  ASSERT_EQ(finish(writer.deletePdicElement(path, 1)).result, R::success);
  // Only the text of the last entry goes, while the separator before it stays. The file is still
  // readable, and the next append uses that separator.
  EXPECT_EQ(content(), joined({kHeader, kSep, tokyo, kSep}));
  EXPECT_EQ(headlines(), (std::vector<std::string>{"東京"}));
}

TEST_F(JsonLinesTest, DeleteAtTheEdges) {
  // The separator opens an empty slot at index 0. Deleting it counts as success although there is
  // nothing to remove, and the text comes out the same.
  write(joined({kHeader, kSep}));
  EXPECT_EQ(finish(writer.deletePdicElement(path, 0)).result, R::success);
  EXPECT_EQ(content(), joined({kHeader, kSep}));

  // Without a separator there is no slot, so index 0 is out of range and the missing final newline
  // is not added either.
  write(kHeader);  // no separator, no final newline
  EXPECT_EQ(finish(writer.deletePdicElement(path, 0)).result, R::failureUnknown);
  EXPECT_EQ(content(), kHeader);

  // One separator opens one entry, so index 1 is out of range here. The symbol-pause delete gives
  // the same answer on this phrase line, because the index is refused before the kind of entry
  // could matter.
  write(joined({kHeader, kSep, tokyo}));
  EXPECT_EQ(finish(writer.deleteSdicElement(path, 1)).result, R::failureUnknown);
  EXPECT_EQ(finish(writer.deleteSdicElement(path, -1)).result, R::failureUnknown);
  EXPECT_EQ(content(), joined({kHeader, kSep, tokyo}));
}

TEST_F(JsonLinesTest, OverwriteWritesExactlyTheGivenEntries) {
  write(joined({kOldHeader, kSep, osaka, kSep}));
  // The list order decides the position. The index 7 on the first entry is ignored, and the old
  // entry, header and trailing separator all disappear.
  ASSERT_EQ(finish(writer.overwritePdic(path, {newEntry("京都", {"キョ", "ウ", "ト"}).withIndex(7),
                                               newEntry("東京", {"ト", "ウ", "キョ", "ウ"})}))
                .result,
            R::success);
  EXPECT_EQ(content(), joined({kHeader, kSep, kyoto, kSep, tokyo}));
  ASSERT_EQ(finish(writer.overwritePdic(path, {})).result, R::success);
  // With no entries there is no separator either, only the header line.
  EXPECT_EQ(content(), kHeader + "\n");
}

TEST_F(JsonLinesTest, UpdateHeaderKeepsEverythingFromTheFirstSeparator) {
  write(joined({kOldHeader, kSep, tokyo, kSep}));
  ASSERT_EQ(finish(writer.updatePdicHeader(path)).result, R::success);
  // The trailing separator survives, because only the part before the first separator is replaced.
  EXPECT_EQ(content(), joined({kHeader, kSep, tokyo, kSep}));
  // With no separator the whole text is header. It is replaced in full and gains the final newline
  // it lacked.
  write(kOldHeader);
  ASSERT_EQ(finish(writer.updateSdicHeader(path)).result, R::success);
  EXPECT_EQ(content(), kHeader + "\n");
}

TEST_F(JsonLinesTest, EntryTheEngineCannotEncodeLeavesTheFile) {
  const auto text = joined({kHeader, kSep, tokyo});
  write(text);
  // Both ways of writing must finish encoding before they touch the file. If the overwrite cleared
  // it first, a failed encode would lose the existing phrase.
  engine.failEncode = true;
  EXPECT_EQ(finish(writer.writePdicElement(path, std::nullopt, newEntry("大阪", {"オ"}))).result, R::failureUnknown);
  EXPECT_EQ(finish(writer.overwritePdic(path, {newEntry("大阪", {"オ"})})).result, R::failureUnknown);
  EXPECT_EQ(content(), text);
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(path)));
}

TEST_F(JsonLinesTest, FailedWriteLeavesTheOldFileIntact) {
  const auto text = joined({kHeader, kSep, tokyo, kSep, osaka});
  write(text);
  // A directory occupying the sibling path makes the atomic write fail after the new content is
  // ready, without needing special file permissions.
  std::filesystem::create_directory(AtomicFile::siblingOf(path));
  EXPECT_EQ(finish(writer.writePdicElement(path, 0, newEntry("京都", {"キョ"}))).result, R::failureUnknown);
  EXPECT_EQ(finish(writer.deletePdicElement(path, 0)).result, R::failureUnknown);
  EXPECT_EQ(content(), text);
  // The guard must be released on failure too, or one failed write would block the writer for
  // good.
  EXPECT_FALSE(writer.isBusy());
}

// A write that waits for the engine holds the guard: every other write, on any dictionary file,
// fails at once and touches nothing.
TEST_F(JsonLinesTest, WriteGuardRefusesAConcurrentWrite) {
  write(kHeader + "\n");
  const auto symbols = dir / "user.sdic";
  TempDir::writeFile(symbols, joined({kHeader, kSep, symbolLine("・", 100)}));
  const auto words = dir / "user.wdic";
  TempDir::writeFile(words, "#h\n");

  // The gate has to be closed before the first write starts, since an open one lets the encode run
  // through without suspending.
  engine.closeGate();
  // Starts the write and returns once it suspends at the gate, so the test can issue other writes
  // while this one is pending. Calling finish() here would wait for a write that cannot complete.
  StartedTask first(writer.writePdicElement(path, std::nullopt, newEntry("東京", {"ト", "ウ", "キョ", "ウ"})));
  ASSERT_FALSE(first.done());
  EXPECT_TRUE(writer.isBusy());

  // A refusal still names the path it was asked to write, so the caller can tell which file was
  // not changed.
  EXPECT_EQ(finish(writer.writePdicElement(path, 0, newEntry("大阪", {"オ"}))),
            (WriteUserDicResult{R::failureUnknown, path}));
  EXPECT_EQ(finish(writer.deleteSdicElement(symbols, 0)), (WriteUserDicResult{R::failureUnknown, symbols}));
  const auto word = *WordEntry::fromMorvekWdicLine(-1, "名詞-一般;東京;2000;トウキョウ;0-4:*").entry;
  // This dictionary object is new but is given the same writer. The guard belongs to the writer,
  // so it also covers word files, which have a different format.
  EXPECT_EQ(finish(WordDictionary(words, writer).editLine(std::nullopt, word)).result, R::failureUnknown);
  EXPECT_EQ(TempDir::readFile(symbols), joined({kHeader, kSep, symbolLine("・", 100)}));
  EXPECT_EQ(TempDir::readFile(words), "#h\n");
  EXPECT_EQ(engine.waitingAtGate(), 1u);  // the refused writes never reached the engine

  // Resuming happens inside this call, so the first write can run to its end before the next line
  // checks it.
  engine.openGate();
  ASSERT_TRUE(first.done());
  EXPECT_EQ(first.result().result, R::success);
  // Exactly one entry: the refused write to the same file was dropped, not queued for later.
  EXPECT_EQ(content(), joined({kHeader, kSep, tokyo}));
  EXPECT_FALSE(writer.isBusy());
  // The same delete that was refused above now succeeds, which shows that the guard was the only
  // obstacle.
  EXPECT_EQ(finish(writer.deleteSdicElement(symbols, 0)).result, R::success);
}

TEST_F(JsonLinesTest, SymbolPauseFilesReadAndWriteTheirPauses) {
  const auto symbols = dir / "user.sdic";
  TempDir::writeFile(symbols, kHeader + "\n");
  ASSERT_EQ(finish(writer.writeSdicElement(symbols, std::nullopt, SymbolPauseEntry::make(-1, "・", 350))).result,
            R::success);
  ASSERT_EQ(finish(writer.writeSdicElement(symbols, std::nullopt, SymbolPauseEntry::make(-1, "、", 80))).result,
            R::success);
  // Replaces the first of the two pauses, so the expected order is the new one at 0 and the second
  // one, untouched, at 1.
  ASSERT_EQ(finish(writer.writeSdicElement(symbols, 0, SymbolPauseEntry::make(-1, "…", 1200))).result, R::success);
  const auto read = finish(reader.readSdic(symbols));
  ASSERT_EQ(read.result, R::success);
  // Equality includes the index. The entries were written with -1, and the reader assigns 0 and 1
  // from their order in the file.
  EXPECT_EQ(read.entryList,
            (std::vector<SymbolPauseEntry>{SymbolPauseEntry::make(0, "…", 1200), SymbolPauseEntry::make(1, "、", 80)}));
  EXPECT_EQ(TempDir::readFile(symbols), joined({kHeader, kSep, symbolLine("…", 1200), kSep, symbolLine("、", 80)}));
}

}  // namespace
}  // namespace tavrin
