#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fake_user_dictionary_engine.h"
#include "imkana_fixtures.h"
#include "support/started_task.h"
#include "user_dictionary/phrase_entry.h"
#include "user_dictionary/symbol_pause_entry.h"

namespace tavrin {
namespace {

using test::finish;
using test::Json;
using test::phraseLine;
using test::sentenceOf;

class EntryTest : public testing::Test {
 protected:
  EntryOutcome<PhraseEntry> readPhrase(const std::string& line, int index = 0) {
    return finish(PhraseEntry::fromMorvek(engine, index, line));
  }
  EntryOutcome<SymbolPauseEntry> readSymbol(const std::string& line, int index = 0) {
    return finish(SymbolPauseEntry::fromMorvek(engine, index, line));
  }

  test::FakeUserDictionaryEngine engine;
};

TEST_F(EntryTest, PhraseEntryRoundTripsThroughItsStoredJson) {
  const PhraseEntry entry(-1, "こんにちは", sentenceOf({"コ", "ン"}));
  const auto line = finish(PhraseEntry::getJsonString(engine, entry));
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, phraseLine("こんにちは", entry.sentence()));
  EXPECT_EQ(line->find('\n'), std::string::npos);

  const auto read = readPhrase(*line, 4);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.entry->index, 4);
  EXPECT_EQ(read.entry->headline, "こんにちは");
  EXPECT_EQ(read.entry->sentence(), entry.sentence());
}

TEST_F(EntryTest, StoredJsonHasFixedBoundAndMatchMode) {
  const auto line = finish(PhraseEntry::getJsonString(engine, PhraseEntry(-1, "語")));
  const auto object = Json::parse(*line);
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"keyword", "replace", "matchmode"}));
  EXPECT_EQ(object["replace"]["bound"], Json::parse(R"(["$2_2","$2_2"])"));
  EXPECT_EQ(object["matchmode"], "boundary");
  EXPECT_TRUE(object["replace"]["imkana"].is_object());  // embedded as JSON, not as a quoted text

  const auto symbol =
      Json::parse(*finish(SymbolPauseEntry::getJsonString(engine, SymbolPauseEntry::make(-1, "・", 80))));
  EXPECT_EQ(symbol["replace"]["bound"], Json::parse(R"(["|0","|0"])"));
  EXPECT_EQ(symbol["matchmode"], "any");
}

TEST_F(EntryTest, OtherBoundAndMatchModeAreAcceptedAndReplacedOnWriting) {
  const auto read = readPhrase(phraseLine("語", sentenceOf({"ゴ"}), "|1", "any"));
  ASSERT_TRUE(read.ok()) << read.error;
  const auto rewritten = Json::parse(*finish(PhraseEntry::getJsonString(engine, *read.entry)));
  EXPECT_EQ(rewritten["matchmode"], "boundary");
  EXPECT_EQ(rewritten["replace"]["bound"][0], "$2_2");
}

TEST_F(EntryTest, AccentPhraseWithoutMoraeIsDroppedOnReading) {
  auto sentence = sentenceOf({"ア", "イ"});
  // A second phrase starting where the sentence-end pause is: it holds no mora.
  sentence["accents"].push_back(Json{{"begin", 2}, {"accentUp", 0}, {"accentDown", 0}, {"bound", "|0"}});
  // And an empty one in front that starts where the first does.
  sentence["accents"].insert(sentence["accents"].begin(),
                             Json{{"begin", 0}, {"accentUp", 0}, {"accentDown", 0}, {"bound", "$0"}});
  const auto read = readPhrase(phraseLine("あい", sentence));
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.entry->sentence()["accents"], sentenceOf({"ア", "イ"})["accents"]);
}

struct BadEntryCase {
  const char* name;
  std::string line;
};

class BadPhraseEntryTest : public EntryTest, public testing::WithParamInterface<BadEntryCase> {};

TEST_P(BadPhraseEntryTest, CannotBeMade) {
  EXPECT_FALSE(readPhrase(GetParam().line).ok());
  EXPECT_FALSE(readSymbol(GetParam().line).ok());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadPhraseEntryTest,
    testing::Values(BadEntryCase{"NotJson", "{\"keyword\":"}, BadEntryCase{"NotAnObject", "[1,2]"},
                    BadEntryCase{"KeywordMissing", R"({"replace":{"imkana":{}}})"},
                    BadEntryCase{"KeywordNotText", R"({"keyword":1,"replace":{"imkana":{}}})"},
                    BadEntryCase{"ImkanaIsText", R"({"keyword":"a","replace":{"imkana":"{}"}})"},
                    BadEntryCase{"NoSentences", R"({"keyword":"a","replace":{"imkana":{"body":{"sentences":[]}}}})"},
                    BadEntryCase{"SentenceWithoutEos",
                                 R"({"keyword":"a","replace":{"imkana":{"body":{"sentences":[{"bos":"S"}]}}}})"},
                    BadEntryCase{
                        "UnknownBos",
                        R"({"keyword":"a","replace":{"imkana":{"body":{"sentences":[{"bos":"X","eos":"F"}]}}}})"}),
    [](const testing::TestParamInfo<BadEntryCase>& info) { return std::string(info.param.name); });

TEST_F(EntryTest, EngineFailuresFailTheEntry) {
  engine.failDecode = true;
  EXPECT_FALSE(readPhrase(phraseLine("語", sentenceOf({"ゴ"}))).ok());
  EXPECT_FALSE(readSymbol(test::symbolLine("・", 100)).ok());
  engine.failEncode = true;
  EXPECT_FALSE(finish(PhraseEntry::getJsonString(engine, PhraseEntry(-1, "語"))));
  EXPECT_FALSE(finish(SymbolPauseEntry::getJsonString(engine, SymbolPauseEntry::make(-1, "・", 80))));
}

TEST_F(EntryTest, SymbolPausePlainDocumentIsWrittenExactly) {
  EXPECT_EQ(
      SymbolPauseEntry::plainDocument(350),
      R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"plain"},"body": )"
      R"({"metadata":{"dialect":"unknown"},"sentences":[{"bos":"S","eos":"F","timeline":[{"type":"pause","pause":"eos"}],)"
      R"("accents":[],"controls":[{"position":0,"tags":["SILENCE msec=350"]}]}]}})");
  EXPECT_TRUE(Json::accept(SymbolPauseEntry::plainDocument(350)));
}

TEST_F(EntryTest, SymbolPauseEntryRoundTripsItsPause) {
  const auto line = finish(SymbolPauseEntry::getJsonString(engine, SymbolPauseEntry::make(-1, "、", 350)));
  ASSERT_TRUE(line);
  const auto read = readSymbol(*line, 2);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(*read.entry, SymbolPauseEntry::make(2, "、", 350));
  // Neither bound is checked: values the register page would refuse are taken unchanged.
  EXPECT_EQ(readSymbol(test::symbolLine("x", 5)).entry->pauseLength, 5);
}

struct PauseCase {
  const char* name;
  Json controls;
  int pauseLength;  // -1: the entry cannot be made
};

class SymbolPauseLengthTest : public EntryTest, public testing::WithParamInterface<PauseCase> {};

TEST_P(SymbolPauseLengthTest, IsTheSilenceAtTheSentenceEnd) {
  Json sentence = Json::parse(SymbolPauseEntry::plainDocument(0))["body"]["sentences"][0];
  sentence["controls"] = GetParam().controls;
  // The fake engine hands a plain document back unchanged, so it may stand as the stored form.
  const auto line =
      Json{{"keyword", "・"}, {"replace", {{"imkana", Json::parse(PhraseEntry::plainDocument(sentence))}}}}.dump();
  const auto read = readSymbol(line);
  if (GetParam().pauseLength < 0) {
    EXPECT_FALSE(read.ok());
  } else {
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.entry->pauseLength, GetParam().pauseLength);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SymbolPauseLengthTest,
    testing::Values(
        PauseCase{"NoControls", Json::array(), 0},
        PauseCase{"Silence", Json::parse(R"([{"position":0,"tags":["SILENCE msec=120"]}])"), 120},
        PauseCase{"PauForm", Json::parse(R"x([{"position":0,"tags":["(Pau MSEC=90)"]}])x"), 90},
        PauseCase{"RunOfTwoIsSummed", Json::parse(R"([{"position":0,"tags":["SILENCE msec=100","SILENCE msec=200"]}])"),
                  300},
        PauseCase{
            "RunEndsAtOtherTag",
            Json::parse(R"([{"position":0,"tags":["SILENCE msec=100","VOLUME abslevel=1.0","SILENCE msec=200"]}])"),
            100},
        PauseCase{"OtherPositionIgnored", Json::parse(R"([{"position":3,"tags":["SILENCE msec=100"]}])"), 0},
        PauseCase{"NoMsec", Json::parse(R"([{"position":0,"tags":["SILENCE 100"]}])"), -1},
        PauseCase{"NoDigits", Json::parse(R"([{"position":0,"tags":["SILENCE msec=x"]}])"), -1},
        PauseCase{"TwoSilenceControls",
                  Json::parse(R"([{"position":0,"tags":["SILENCE msec=1"]},{"position":0,"tags":["SILENCE msec=2"]}])"),
                  -1}),
    [](const testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

struct TailCase {
  const char* name;
  Json controls;
  PhraseEntryTailRevertInfo expected;
};

class TailRevertInfoTest : public testing::TestWithParam<TailCase> {};

TEST_P(TailRevertInfoTest, NotesTheKindsRevertedAtTheLastPosition) {
  // Three morae and the end pause: the tail is position 3.
  const auto sentence = sentenceOf({"ア", "イ", "ウ"}, GetParam().controls);
  EXPECT_EQ(PhraseEntryTailRevertInfo::fromSentenceJsonMap(sentence), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, TailRevertInfoTest,
    testing::Values(TailCase{"ShortUpperVolumeAndPitch",
                             Json::parse(R"([{"position":3,"tags":["Vol REVERT","PITCH revert"]}])"),
                             {true, false, true, false, false}},
                    TailCase{"OtherPositionSetsNothing", Json::parse(R"([{"position":1,"tags":["RATE revert"]}])"),
                             PhraseEntryTailRevertInfo::none()},
                    TailCase{"EmphAndStyle",
                             Json::parse(R"x([{"position":3,"tags":["(EMPH revert)","STYLE REVERT"]}])x"),
                             {false, false, false, true, true}},
                    TailCase{"TagsNotTexts", Json::parse(R"([{"position":3,"tags":["Vol revert",1]}])"),
                             PhraseEntryTailRevertInfo::none()}),
    [](const testing::TestParamInfo<TailCase>& info) { return std::string(info.param.name); });

TEST(TailRevertInfoTest, MissingListsGiveNoKind) {
  EXPECT_EQ(PhraseEntryTailRevertInfo::fromSentenceJsonMap(Json{{"timeline", Json::array()}}),
            PhraseEntryTailRevertInfo::none());
  EXPECT_EQ(PhraseEntryTailRevertInfo::fromSentenceJsonMap(Json{{"controls", Json::array()}}),
            PhraseEntryTailRevertInfo::none());
}

TEST_F(EntryTest, ReadEntryKeepsItsTailFlagsAndFromResetsThem) {
  const auto read =
      readPhrase(phraseLine("語", sentenceOf({"ゴ"}, Json::parse(R"([{"position":1,"tags":["VOLUME revert"]}])"))));
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.entry->tailRevertInfo(), (PhraseEntryTailRevertInfo{true, false, false, false, false}));
  const auto copy = PhraseEntry::from(*read.entry);
  EXPECT_EQ(copy.tailRevertInfo(), PhraseEntryTailRevertInfo());
  EXPECT_TRUE(copy.enableTailRevert());
  EXPECT_EQ(copy.sentence(), read.entry->sentence());
  EXPECT_EQ(copy.index, read.entry->index);
}

// This build's application type never adds revert tags, whatever the flags.
TEST_F(EntryTest, WritingLeavesTheSentenceAsItIs) {
  const auto sentence = sentenceOf({"ア"}, Json::parse(R"([{"position":0,"tags":["VOLUME abslevel=1.5"]}])"));
  const auto line = finish(PhraseEntry::getJsonString(engine, PhraseEntry(-1, "あ", sentence)));
  EXPECT_EQ(readPhrase(*line).entry->sentence(), sentence);
}

TEST(AddRevertTagTest, AppendsAControlAtTheTailWithTheDueTagsInOrder) {
  const auto sentence = sentenceOf(
      {"ア", "イ"}, Json::parse(R"([{"position":0,"tags":["STYLE color=\"a:0.5\"","VOLUME abslevel=1.2"]}])"));
  const auto changed = PhraseEntry::addRevertTag(sentence, PhraseEntryTailRevertInfo());
  EXPECT_EQ(changed["controls"].back(), Json::parse(R"({"position":2,"tags":["VOLUME revert","STYLE revert"]})"));
  EXPECT_EQ(changed["controls"].size(), 2u);
}

TEST(AddRevertTagTest, ReplacesAnEarlierRevertTagOfTheKind) {
  const auto sentence = sentenceOf(
      {"ア"}, Json::parse(R"([{"position":0,"tags":["Vol abslevel=1.2"]},{"position":1,"tags":["X","Vol revert"]}])"));
  const auto changed = PhraseEntry::addRevertTag(sentence, PhraseEntryTailRevertInfo());
  EXPECT_EQ(changed["controls"][1]["tags"], Json::parse(R"(["X","VOLUME revert"])"));
}

TEST(AddRevertTagTest, NothingDueLeavesTheSentenceUnchanged) {
  const auto plain = sentenceOf({"ア"}, Json::parse(R"([{"position":0,"tags":["SILENCE msec=10"]}])"));
  EXPECT_EQ(PhraseEntry::addRevertTag(plain, PhraseEntryTailRevertInfo()), plain);
  const auto volume = sentenceOf({"ア"}, Json::parse(R"([{"position":0,"tags":["VOLUME abslevel=1.2"]}])"));
  EXPECT_EQ(PhraseEntry::addRevertTag(volume, PhraseEntryTailRevertInfo::none()), volume);
}

}  // namespace
}  // namespace tavrin
