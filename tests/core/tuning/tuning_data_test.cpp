#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "core/tuning/project_controller_func.h"
#include "core/tuning/sentence_list_func.h"
#include "core/tuning/tuning_data.h"
#include "core/tuning/tuning_data_func.h"
#include "core/tuning/tuning_enum_symbols.h"
#include "core/tuning/tuning_error.h"
#include "tuning_test_data.h"

namespace tavrin {
namespace {

using json = nlohmann::ordered_json;
using test::morasOf;
using test::sentenceOf;
using test::tuningOf;

TEST(MoraParameterJson, WritesOnlyPresentValuesAndAlwaysStyles) {
  EXPECT_EQ(MoraParameter().toJson().dump(), R"({"styles":{}})");
  EXPECT_EQ(MoraParameter().withPitch(1.5).toJson().dump(), R"({"pitch":1.5,"styles":{}})");
  MoraParameter full(0.1, 0.2, 0.3, 0.4, StyleWeightMap{{"b", 0.5}, {"a", std::nullopt}});
  EXPECT_EQ(full.toJson().dump(), R"({"volume":0.1,"speed":0.2,"pitch":0.3,"emph":0.4,"styles":{"b":0.5,"a":null}})");
}

TEST(MoraParameterJson, NullStyleValueKeepsTheKey) {
  MoraParameter read = MoraParameter::fromJson(json::parse(R"({"styles":{"k":null}})"));
  ASSERT_TRUE(read.styles().contains("k"));
  EXPECT_FALSE(read.styles().find("k")->has_value());
  EXPECT_EQ(MoraParameter::fromJson(read.toJson()), read);
}

TEST(MoraParameterJson, IntegersReadAsRealsAndNullsAsAbsent) {
  MoraParameter read = MoraParameter::fromJson(json::parse(R"({"volume":1,"speed":null,"styles":{"s":0}})"));
  EXPECT_EQ(read.volume(), std::optional<double>(1.0));
  EXPECT_FALSE(read.speed().has_value());
  EXPECT_FALSE(read.pitch().has_value());
  EXPECT_EQ(*read.styles().find("s"), std::optional<double>(0.0));
  // Written back as a real, so the stored form does not drift to integers.
  EXPECT_EQ(read.toJson()["volume"].type(), json::value_t::number_float);
  EXPECT_EQ(MoraParameter::fromJson(json::parse("{}")), MoraParameter());
  EXPECT_EQ(MoraParameter::fromJson(json::parse(R"({"styles":null})")), MoraParameter());
}

TEST(TuningJson, WritesTheNestedReducedForm) {
  auto moras = morasOf({"コ", "レ"});
  Mora first = moras[0].withParameter(MoraParameter().withVolume(0.1)).withDevoice(DevoiceTypeEnum::D);
  Sentence sentence = sentenceOf({AccentPhrase(ImmutableList<Mora>{first, moras[1]}, 1, 1,
                                               Pause(PauseTypeEnum::any, 300), BoundTypeEnum::phraseUp)})
                          .withInitialEos(EosEnum::R)
                          .withBos(Bos(BosEnum::D, 10));
  EXPECT_EQ(tuningOf({sentence}).toJson().dump(), R"({"sentenceList":[{"accentList":[{"moraList":[)"
                                                  R"({"mora":"コ","parameter":{"volume":0.1,"styles":{}}},)"
                                                  R"({"mora":"レ","parameter":{"styles":{}}}]}]}]})");
}

TEST(TuningJson, ReadBackGivesDefaultsBesideTheMoraValues) {
  TuningData read = TuningData::fromJson(json::parse(
      R"({"sentenceList":[{"accentList":[{"moraList":[{"mora":"ア","parameter":{"emph":2}},{"mora":"イ"}]}]}]})"));
  ASSERT_EQ(read.sentenceList().size(), 1u);
  const Sentence& sentence = read.sentenceList()[0];
  EXPECT_EQ(sentence.bos(), Bos(BosEnum::S, 0));
  EXPECT_EQ(sentence.eos(), Eos(EosEnum::F, MoraParameter(), 0));
  EXPECT_FALSE(sentence.initialEos().has_value());
  EXPECT_TRUE(sentence.externalAudioList().empty());
  const AccentPhrase& phrase = sentence.accentList()[0];
  EXPECT_EQ(phrase, AccentPhrase(ImmutableList<Mora>{Mora("ア", DevoiceTypeEnum::auto_, MoraParameter().withEmph(2.0)),
                                                     Mora("イ")},
                                 0, 0, Pause(PauseTypeEnum::none, 0), BoundTypeEnum::accentDown));
  EXPECT_EQ(TuningData::fromJson(read.toJson()), read);
}

TEST(TuningJson, MissingSentenceListGivesNoSentences) {
  for (const char* text : {"{}", R"({"sentenceList":null})", R"({"sentenceList":[]})"}) {
    TuningData read = TuningData::fromJson(json::parse(text));
    EXPECT_TRUE(read.sentenceList().empty()) << text;
    EXPECT_EQ(read.contentType(), ContentTypeEnum::imkana);
  }
}

TEST(TuningJson, WrongKindsAndMissingRequiredKeysFailTheWholeRead) {
  const char* cases[] = {
      R"([])",
      R"({"sentenceList":{}})",
      R"({"sentenceList":[{}]})",  // sentence without accentList
      R"({"sentenceList":[{"accentList":null}]})",
      R"({"sentenceList":[{"accentList":[{}]}]})",                 // phrase without moraList
      R"({"sentenceList":[{"accentList":[{"moraList":[{}]}]}]})",  // mora without text
      R"({"sentenceList":[{"accentList":[{"moraList":[{"mora":1}]}]}]})",
      R"({"sentenceList":[{"accentList":[{"moraList":[{"mora":"ア","parameter":[]}]}]}]})",
      R"({"sentenceList":[{"accentList":[{"moraList":[{"mora":"ア","parameter":{"volume":"1"}}]}]}]})",
      R"({"sentenceList":[{"accentList":[{"moraList":[{"mora":"ア","parameter":{"styles":[]}}]}]}]})",
      R"({"sentenceList":[{"accentList":[{"moraList":[{"mora":"ア","parameter":{"styles":{"s":"x"}}}]}]}]})",
  };
  for (const char* text : cases) {
    EXPECT_THROW(TuningData::fromJson(json::parse(text)), TuningJsonError) << text;
  }
}

TEST(SentenceParts, WritersUseTheNamesOfTheirValues) {
  EXPECT_EQ(Bos(BosEnum::D, 20).toJson().dump(), R"({"bosType":"D","msec":20})");
  EXPECT_EQ(Eos(EosEnum::A, MoraParameter().withSpeed(1.0), 5).toJson().dump(),
            R"({"eosType":"A","parameter":{"speed":1.0,"styles":{}},"msec":5})");
  EXPECT_EQ(ExternalAudio(3, ImmutableList<std::string>{"a", "b"}).toJson().dump(),
            R"({"position":3,"keys":["a","b"]})");
}

TEST(TuningEquality, InitialEosCountsAndStyleOrderDoesNot) {
  Sentence base = sentenceOf({test::phraseOf(2, 1, 1)});
  EXPECT_NE(tuningOf({base}), tuningOf({base.withInitialEos(EosEnum::F)}));

  MoraParameter ab(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                   StyleWeightMap{{"a", 0.1}, {"b", std::nullopt}});
  MoraParameter ba(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                   StyleWeightMap{{"b", std::nullopt}, {"a", 0.1}});
  EXPECT_EQ(ab, ba);
  EXPECT_EQ(ab.hash(), ba.hash());
  EXPECT_NE(ab, ab.withStyles(StyleWeightMap{{"a", 0.1}}));
  EXPECT_NE(ab, ab.withStyles(StyleWeightMap{{"a", 0.1}, {"b", 0.0}}));  // no value is not 0

  auto withStyles = [&](const MoraParameter& p) {
    return tuningOf({sentenceOf({AccentPhrase(ImmutableList<Mora>{Mora("ア").withParameter(p)}, 1, 0)})});
  };
  EXPECT_EQ(withStyles(ab), withStyles(ba));
  std::unordered_set<TuningData> set{withStyles(ab)};
  EXPECT_TRUE(set.contains(withStyles(ba)));
}

TEST(TuningText, NamesEveryFieldInDeclarationOrder) {
  EXPECT_EQ(MoraParameter().withVolume(1.0).toString(),
            "MoraParameter(volume: 1.0, speed: null, pitch: null, emph: null, styles: {})");
  EXPECT_EQ(Pause(PauseTypeEnum::short_, 0).toString(), "Pause(type: PauseTypeEnum.short, msec: 0)");
  EXPECT_EQ(Mora("ア").toString(),
            "Mora(mora: ア, devoice: DevoiceTypeEnum.auto, parameter: MoraParameter(volume: null, speed: null, "
            "pitch: null, emph: null, styles: {}))");
}

TEST(TuningSymbols, BoundAndPauseSymbolsReadAsTheirFirstValue) {
  struct BoundCase {
    const char* symbol;
    BoundTypeEnum expected;
  };
  for (auto [symbol, expected] :
       {BoundCase{"|", BoundTypeEnum::accentDown}, BoundCase{"/", BoundTypeEnum::secondAccentDown},
        BoundCase{"$", BoundTypeEnum::phraseDown}, BoundCase{"|1", BoundTypeEnum::accentSimilar},
        BoundCase{"/2", BoundTypeEnum::secondAccentUp}, BoundCase{"$1", BoundTypeEnum::phraseSimilar}}) {
    EXPECT_EQ(BoundTypeEnumBySymbol::toBoundTypeEnum(symbol), expected) << symbol;
  }
  EXPECT_THROW(BoundTypeEnumBySymbol::toBoundTypeEnum("#"), TuningError);
  EXPECT_THROW(BoundTypeEnumBySymbol::toBoundTypeEnum(""), TuningError);

  EXPECT_EQ(PauseTypeEnumBySymbol::toPauseTypeEnum(""), PauseTypeEnum::none);  // not any
  EXPECT_EQ(PauseTypeEnumBySymbol::toPauseTypeEnum("_"), PauseTypeEnum::short_);
  EXPECT_EQ(PauseTypeEnumBySymbol::toPauseTypeEnum("_2"), PauseTypeEnum::long_);
  EXPECT_EQ(PauseTypeEnumBySymbol::toPauseTypeEnum("eos"), PauseTypeEnum::eos);
  EXPECT_THROW(PauseTypeEnumBySymbol::toPauseTypeEnum("_3"), TuningError);

  EXPECT_EQ(devoiceTypeEnumFromJson(std::nullopt), DevoiceTypeEnum::auto_);
  EXPECT_EQ(devoiceTypeEnumFromJson("D"), DevoiceTypeEnum::D);
  EXPECT_EQ(devoiceTypeEnumFromJson("auto"), DevoiceTypeEnum::auto_);
  EXPECT_THROW(devoiceTypeEnumFromJson("d"), TuningJsonError);
}

// A fresh analysis of "コレワ ナニ。" against what a project stored for it.
class MergeTest : public ::testing::Test {
 protected:
  TuningData fresh() const {
    ImmutableList<Mora> first{Mora("コ"), Mora("レ", DevoiceTypeEnum::D), Mora("ワ")};
    ImmutableList<Mora> second{Mora("ナ"), Mora("ニ")};
    Sentence sentence(Bos(BosEnum::D, 5), Eos(EosEnum::R, MoraParameter().withPitch(0.2), 7), EosEnum::R,
                      ImmutableList<AccentPhrase>{
                          AccentPhrase(first, 2, 0, Pause(PauseTypeEnum::short_, 0), BoundTypeEnum::phraseSimilar),
                          AccentPhrase(second, 1, 1, Pause(PauseTypeEnum::eos, 0), BoundTypeEnum::accentDown)},
                      ImmutableList<ExternalAudio>{ExternalAudio(1, ImmutableList<std::string>{"k"})});
    return tuningOf({sentence});
  }
  static TuningData stored(const char* text) { return TuningData::fromJson(json::parse(text)); }
};

TEST_F(MergeTest, TakesEveryStoredParameterAndKeepsTheRestOfTheAnalysis) {
  const TuningData analysis = fresh();
  const Sentence& f = analysis.sentenceList()[0];
  // The analysis gives ナ a value of its own, which the stored empty parameter must replace.
  AccentPhrase secondPhrase = f.accentList()[1].withMoraList(
      ImmutableList<Mora>{Mora("ナ").withParameter(MoraParameter().withVolume(9.0)), Mora("ニ")});
  TuningData freshTuning = analysis.withSentenceList(
      analysis.sentenceList().withAt(0, f.withAccentList(f.accentList().withAt(1, secondPhrase))));
  TuningData merged = ProjectControllerFunc::updateNonJsonFields(freshTuning, stored(R"({"sentenceList":[{"accentList":[
        {"moraList":[{"mora":"コ"},{"mora":"レ","parameter":{"volume":0.5}},{"mora":"ワ"}]},
        {"moraList":[{"mora":"ナ"},{"mora":"ニ","parameter":{"styles":{"s":null}}}]}]}]})"));

  const Sentence& s = merged.sentenceList()[0];
  EXPECT_EQ(s.bos(), f.bos());
  EXPECT_EQ(s.eos(), f.eos());
  EXPECT_EQ(s.initialEos(), f.initialEos());
  EXPECT_EQ(s.externalAudioList(), f.externalAudioList());
  for (std::size_t p = 0; p < 2; ++p) {
    EXPECT_EQ(s.accentList()[p].accentUp(), f.accentList()[p].accentUp());
    EXPECT_EQ(s.accentList()[p].accentDown(), f.accentList()[p].accentDown());
    EXPECT_EQ(s.accentList()[p].pause(), f.accentList()[p].pause());
    EXPECT_EQ(s.accentList()[p].boundType(), f.accentList()[p].boundType());
  }
  EXPECT_EQ(s.accentList()[0].moraList()[1], Mora("レ", DevoiceTypeEnum::D, MoraParameter().withVolume(0.5)));
  // The analysis's own value is replaced by the stored (empty) one, not kept.
  EXPECT_EQ(s.accentList()[1].moraList()[0].parameter(), MoraParameter());
  EXPECT_TRUE(s.accentList()[1].moraList()[1].parameter().styles().contains("s"));
}

// A project holds every block's merged tuning beside its stored one: where the analysis leaves each
// mora's devoicing as stored, the merged phrase holds the stored list of moras itself.
TEST_F(MergeTest, SharesTheStoredMorasWhereTheDevoicingAgrees) {
  const TuningData storedTuning = stored(R"({"sentenceList":[{"accentList":[
        {"moraList":[{"mora":"コ"},{"mora":"レ","parameter":{"volume":0.5}},{"mora":"ワ"}]},
        {"moraList":[{"mora":"ナ","parameter":{"pitch":0.1}},{"mora":"ニ"}]}]}]})");
  const TuningData merged = ProjectControllerFunc::updateNonJsonFields(fresh(), storedTuning);
  const auto& mergedPhrases = merged.sentenceList()[0].accentList();
  const auto& storedPhrases = storedTuning.sentenceList()[0].accentList();
  // レ is devoiced by the analysis: that phrase is a list of its own, with the stored values.
  EXPECT_FALSE(mergedPhrases[0].moraList().sharesStorageWith(storedPhrases[0].moraList()));
  EXPECT_EQ(mergedPhrases[0].moraList()[1], Mora("レ", DevoiceTypeEnum::D, MoraParameter().withVolume(0.5)));
  EXPECT_TRUE(mergedPhrases[1].moraList().sharesStorageWith(storedPhrases[1].moraList()));
  EXPECT_EQ(mergedPhrases[1].moraList()[0].parameter(), MoraParameter().withPitch(0.1));
  EXPECT_EQ(mergedPhrases[1].accentDown(), 1) << "the analysis's accents stay";
}

TEST(MoraValues, AnEmptyParameterIsTheDefaultOneHoweverItCame) {
  const MoraParameter some = MoraParameter().withVolume(0.5);
  const Mora plain("ア");
  const Mora emptied = plain.withParameter(some).withParameter(MoraParameter());
  EXPECT_EQ(emptied, plain);
  EXPECT_EQ(emptied.hash(), plain.hash());
  EXPECT_EQ(Mora("ア", DevoiceTypeEnum::auto_, MoraParameter()), plain);
  EXPECT_TRUE(plain.parameter().isEmpty());

  const Mora valued = Mora("イ", DevoiceTypeEnum::V, some);
  const Mora taken = plain.withParameterOf(valued);
  EXPECT_EQ(taken, Mora("ア", DevoiceTypeEnum::auto_, some));
  EXPECT_EQ(&taken.parameter(), &valued.parameter()) << "the values are shared, not copied";
  EXPECT_NE(taken, plain);
  EXPECT_EQ(valued.withParameterOf(plain), Mora("イ", DevoiceTypeEnum::V));
}

// The common kana are held once for the process and any other text with the mora's values: every
// kind must keep its text through each copy-with, and compare and hash by text alone.
TEST(MoraValues, EveryKanaKeepsItsTextThroughEachCopyWith) {
  const MoraParameter some = MoraParameter().withPitch(0.25);
  const char* texts[] = {"ア",   "キャ",   "ヴ", "ー", "ッ", "ン",         "ティ", "クヮ",
                         "ヴュ", "トゥィ", "あ", "キ゚", "a",  "ア\xE3\x82", "",     "ャ"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const Mora plain(text);
    EXPECT_EQ(plain.mora(), text);
    EXPECT_TRUE(plain.parameter().isEmpty());
    const Mora valued = plain.withParameter(some).withDevoice(DevoiceTypeEnum::V);
    EXPECT_EQ(valued.mora(), text);
    EXPECT_EQ(valued.parameter(), some);
    EXPECT_EQ(valued.devoice(), DevoiceTypeEnum::V);
    EXPECT_EQ(valued.withParameter(MoraParameter()).withDevoice(DevoiceTypeEnum::auto_), plain);
    EXPECT_EQ(Mora("ン", DevoiceTypeEnum::V, some).withMora(text), valued);
    EXPECT_EQ(plain.withParameterOf(valued).parameter(), some);
    EXPECT_EQ(Mora("イ").withParameterOf(valued).parameter(), some);
    EXPECT_EQ(Mora(std::string(text), DevoiceTypeEnum::V, some).hash(), valued.hash());
    EXPECT_NE(plain, Mora("イ"));
    // A copy outlives the mora it was made from.
    std::vector<Mora> copies;
    {
      const Mora original = Mora(std::string(text) + "").withParameter(some);
      copies = {original, original};
    }
    EXPECT_EQ(copies[1].mora(), text);
    EXPECT_EQ(Mora::fromJson(valued.toJson()), valued.withDevoice(DevoiceTypeEnum::auto_));
  }
}

TEST(ImmutableListStorage, CopiesShareAndOutliveTheListTheyCameFrom) {
  ImmutableList<std::string> copy;
  {
    const ImmutableList<std::string> list(std::vector<std::string>{"a long text that is not kept inline", "b"});
    copy = list;
    EXPECT_TRUE(copy.sharesStorageWith(list));
  }
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0], "a long text that is not kept inline");
  EXPECT_EQ(copy.withAt(1, "c").toVector(), (std::vector<std::string>{"a long text that is not kept inline", "c"}));
  EXPECT_EQ(copy.back(), "b") << "an edit leaves the list it came from as it was";
  ImmutableList<std::string> moved = std::move(copy);
  EXPECT_EQ(moved.size(), 2u);
  EXPECT_TRUE(ImmutableList<std::string>(std::vector<std::string>{}).empty());
  EXPECT_EQ(ImmutableList<std::string>().begin(), ImmutableList<std::string>().end());
  EXPECT_THROW(moved.at(2), std::out_of_range);
}

TEST_F(MergeTest, AnyDifferenceOfShapeOrTextFails) {
  const char* cases[] = {
      R"({"sentenceList":[]})",
      R"({"sentenceList":[{"accentList":[{"moraList":[{"mora":"コ"},{"mora":"レ"},{"mora":"ワ"}]}]}]})",
      R"({"sentenceList":[{"accentList":[{"moraList":[{"mora":"コ"},{"mora":"レ"}]},
                                          {"moraList":[{"mora":"ナ"},{"mora":"ニ"}]}]}]})",
      // Stored ハ where the analysis now reads ワ.
      R"({"sentenceList":[{"accentList":[{"moraList":[{"mora":"コ"},{"mora":"レ"},{"mora":"ハ"}]},
                                          {"moraList":[{"mora":"ナ"},{"mora":"ニ"}]}]}]})",
  };
  for (const char* text : cases) {
    try {
      ProjectControllerFunc::updateNonJsonFields(fresh(), stored(text));
      ADD_FAILURE() << "merged " << text;
    } catch (const TuningError& error) {
      EXPECT_STREQ(error.what(), "引数エラー");
    }
  }
}

class RealMoraParamTest : public ::testing::Test {
 protected:
  static Mora moraWith(MoraParameter p) { return Mora("ア").withParameter(std::move(p)); }
  static AccentPhrase phraseOf(std::vector<Mora> moras) { return AccentPhrase(std::move(moras), 1, 0); }
};

TEST_F(RealMoraParamTest, WalksEarlierSentencesAndTheFirstMoraOfTheTarget) {
  MoraParameter firstMora(0.2, std::nullopt, std::nullopt, std::nullopt, StyleWeightMap{{"s", std::nullopt}});
  TuningData tuning = tuningOf({
      sentenceOf({phraseOf({moraWith(firstMora), Mora("イ"), moraWith(MoraParameter().withVolume(0.3))})}),
      sentenceOf({phraseOf({moraWith(MoraParameter(0.1, 1.5, std::nullopt, std::nullopt, StyleWeightMap{{"s", 0.4}}))}),
                  phraseOf({moraWith(MoraParameter().withStyles(StyleWeightMap{{"s", std::nullopt}, {"t", 0.2}}))})}),
      sentenceOf({phraseOf({moraWith(MoraParameter().withPitch(0.9)), moraWith(MoraParameter().withEmph(1.0))})}),
  });
  // Sentence 0: only its first mora; a style key without a value is not set.
  EXPECT_EQ(TuningDataFunc::getRealMoraParam(tuning, 0), MoraParameter().withVolume(0.2));
  EXPECT_EQ(TuningDataFunc::getRealMoraParam(tuning, 2),
            MoraParameter(0.1, 1.5, 0.9, std::nullopt, StyleWeightMap{{"s", 0.4}, {"t", 0.2}}));
}

TEST_F(RealMoraParamTest, FailsWithoutAFirstMoraOrSentence) {
  TuningData tuning = tuningOf({sentenceOf({}), sentenceOf({phraseOf({})})});
  EXPECT_THROW(TuningDataFunc::getRealMoraParam(tuning, 0), std::out_of_range);
  EXPECT_THROW(TuningDataFunc::getRealMoraParam(tuning, 1), std::out_of_range);
  EXPECT_THROW(SentenceListFunc::getRealMoraParam(tuning.sentenceList(), 2), std::out_of_range);
}

}  // namespace
}  // namespace tavrin
