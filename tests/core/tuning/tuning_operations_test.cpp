#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tuning/accent_phrase_func.h"
#include "core/tuning/sentence_func.h"
#include "core/tuning/tuning_error.h"
#include "tuning_test_data.h"

namespace tavrin {
namespace {

using test::morasOf;
using test::phraseOf;
using test::sentenceOf;

constexpr auto kStandard = PatternRegulationEnum::standard;
constexpr auto kKansai = PatternRegulationEnum::kansai;

std::pair<int, int> accentsOf(const AccentPhrase& phrase) { return {phrase.accentUp(), phrase.accentDown()}; }

TEST(ToAccentPatternData, HighFromTheRiseUpToTheNucleus) {
  using P = std::vector<bool>;
  EXPECT_EQ(AccentPhraseFunc::toAccentPatternData(phraseOf(3, 2, 0)), (P{false, true, true}));
  EXPECT_EQ(AccentPhraseFunc::toAccentPatternData(phraseOf(3, 1, 1)), (P{true, false, false}));
  EXPECT_EQ(AccentPhraseFunc::toAccentPatternData(phraseOf(3, 0, 0)), (P{false, false, false}));
  EXPECT_EQ(AccentPhraseFunc::toAccentPatternData(phraseOf(5, 2, 3)), (P{false, true, true, false, false}));
}

struct ClickCase {
  PatternRegulationEnum regulation;
  int moraCount;
  std::pair<int, int> before;
  int click;
  std::pair<int, int> after;
};

class TryEditAccentPatternTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(TryEditAccentPatternTest, MovesTheHighRunAsTheRuleSetSays) {
  const auto& c = GetParam();
  AccentPhrase phrase = phraseOf(c.moraCount, c.before.first, c.before.second)
                            .withPause(Pause(PauseTypeEnum::short_, 0))
                            .withBoundType(BoundTypeEnum::phraseSimilar);
  auto edited = AccentPhraseFunc::tryEditAccentPattern(phrase, c.click, c.regulation);
  ASSERT_TRUE(edited.has_value());
  EXPECT_EQ(accentsOf(*edited), c.after);
  EXPECT_EQ(edited->withAccentUp(phrase.accentUp()).withAccentDown(phrase.accentDown()), phrase)
      << "only the accent positions may change";
}

INSTANTIATE_TEST_SUITE_P(
    Standard, TryEditAccentPatternTest,
    ::testing::Values(ClickCase{kStandard, 4, {2, 0}, 3, {2, 3}}, ClickCase{kStandard, 4, {2, 0}, 0, {1, 1}},
                      ClickCase{kStandard, 4, {2, 0}, 1, {1, 1}}, ClickCase{kStandard, 4, {1, 1}, 0, {2, 0}},
                      ClickCase{kStandard, 4, {1, 1}, 3, {2, 0}}, ClickCase{kStandard, 4, {1, 1}, 2, {2, 3}},
                      ClickCase{kStandard, 1, {1, 0}, 0, {1, 0}}, ClickCase{kStandard, 1, {0, 0}, 0, {0, 0}}));

INSTANTIATE_TEST_SUITE_P(
    Kansai, TryEditAccentPatternTest,
    ::testing::Values(ClickCase{kKansai, 4, {0, 0}, 2, {3, 0}}, ClickCase{kKansai, 4, {3, 0}, 2, {0, 0}},
                      ClickCase{kKansai, 5, {2, 3}, 4, {2, 0}}, ClickCase{kKansai, 5, {2, 3}, 0, {1, 3}},
                      ClickCase{kKansai, 5, {2, 3}, 2, {2, 2}}, ClickCase{kKansai, 5, {2, 3}, 3, {2, 4}},
                      ClickCase{kKansai, 1, {0, 0}, 0, {1, 0}}, ClickCase{kKansai, 1, {1, 0}, 0, {0, 0}}));

TEST(TryEditAccentPattern, NoMoraOrABadIndexGivesNothing) {
  for (auto regulation : {kStandard, kKansai}) {
    EXPECT_FALSE(AccentPhraseFunc::tryEditAccentPattern(phraseOf(3, 1, 1), std::nullopt, regulation));
    EXPECT_FALSE(AccentPhraseFunc::tryEditAccentPattern(phraseOf(3, 1, 1), -1, regulation));
    EXPECT_FALSE(AccentPhraseFunc::tryEditAccentPattern(phraseOf(3, 1, 1), 3, regulation));
  }
}

TEST(Split, HalvesTakeTheirPatternsAndTheSecondKeepsThePause) {
  AccentPhrase phrase =
      phraseOf(5, 2, 3).withPause(Pause(PauseTypeEnum::any, 250)).withBoundType(BoundTypeEnum::phraseSimilar);
  auto [first, second] = AccentPhraseFunc::split(phrase, 1, kKansai);
  EXPECT_EQ(first.moraList().size(), 2u);
  EXPECT_EQ(accentsOf(first), std::make_pair(2, 0));
  EXPECT_EQ(first.pause(), Pause());
  EXPECT_EQ(first.boundType(), BoundTypeEnum::accentDown);
  EXPECT_EQ(second.moraList().size(), 3u);
  EXPECT_EQ(accentsOf(second), std::make_pair(1, 1));
  EXPECT_EQ(second.pause(), Pause(PauseTypeEnum::any, 250));
  EXPECT_EQ(second.boundType(), BoundTypeEnum::phraseSimilar);

  auto [standardFirst, standardSecond] = AccentPhraseFunc::split(phrase, 1, kStandard);
  EXPECT_EQ(accentsOf(standardFirst), std::make_pair(2, 0));
  EXPECT_EQ(accentsOf(standardSecond), std::make_pair(1, 1));
}

TEST(Split, StandardGivesOneMoraHalvesAHighFirstMora) {
  auto [first, second] = AccentPhraseFunc::split(phraseOf(3, 0, 0), 0, kStandard);
  EXPECT_EQ(accentsOf(first), std::make_pair(1, 0));
  EXPECT_EQ(accentsOf(second), std::make_pair(1, 1));
  auto [kansaiFirst, kansaiSecond] = AccentPhraseFunc::split(phraseOf(3, 0, 0), 1, kKansai);
  EXPECT_EQ(accentsOf(kansaiFirst), std::make_pair(0, 0));
  EXPECT_EQ(accentsOf(kansaiSecond), std::make_pair(0, 0));
  auto [lastFirst, oneMoraSecond] = AccentPhraseFunc::split(phraseOf(3, 2, 0), 1, kStandard);
  EXPECT_EQ(accentsOf(oneMoraSecond), std::make_pair(1, 0));
}

TEST(Split, AnIndexThatWouldLeaveAnEmptyHalfFails) {
  EXPECT_THROW(AccentPhraseFunc::split(phraseOf(3, 1, 1), 2, kKansai), std::out_of_range);
  EXPECT_THROW(AccentPhraseFunc::split(phraseOf(3, 1, 1), -1, kKansai), std::out_of_range);
  EXPECT_THROW(AccentPhraseFunc::split(phraseOf(1, 1, 0), 0, kKansai), std::out_of_range);
}

TEST(Join, CarriesTheFirstPatternOnAndTakesTheNextPause) {
  AccentPhrase next =
      phraseOf(2, 0, 0).withPause(Pause(PauseTypeEnum::long_, 0)).withBoundType(BoundTypeEnum::phraseUp);
  AccentPhrase joined = AccentPhraseFunc::join(phraseOf(3, 2, 0), next, kKansai);
  EXPECT_EQ(joined.moraList().size(), 5u);
  EXPECT_EQ(accentsOf(joined), std::make_pair(2, 3));
  EXPECT_EQ(joined.pause(), next.pause());
  EXPECT_EQ(joined.boundType(), BoundTypeEnum::phraseUp);

  EXPECT_EQ(accentsOf(AccentPhraseFunc::join(phraseOf(2, 0, 0), phraseOf(3, 2, 0), kKansai)), std::make_pair(4, 0));
  EXPECT_EQ(accentsOf(AccentPhraseFunc::join(phraseOf(2, 0, 0), phraseOf(3, 2, 3), kKansai)), std::make_pair(4, 5));
  EXPECT_EQ(accentsOf(AccentPhraseFunc::join(phraseOf(1, 0, 0), phraseOf(3, 2, 0), kStandard)), std::make_pair(1, 1));
  EXPECT_EQ(accentsOf(AccentPhraseFunc::join(phraseOf(1, 0, 0), phraseOf(3, 2, 0), kKansai)), std::make_pair(3, 0));
}

TEST(SplitAndJoin, SentenceLevelReplacesInPlaceAndKeepsTheSentenceFields) {
  Sentence sentence = sentenceOf({phraseOf(2, 1, 1), phraseOf(5, 2, 3), phraseOf(1, 1, 0)})
                          .withInitialEos(EosEnum::H)
                          .withEos(Eos(EosEnum::R, MoraParameter().withPitch(0.1), 3));
  Sentence split = SentenceFunc::splitAccent(sentence, 1, 2, kKansai);
  ASSERT_EQ(split.accentList().size(), 4u);
  EXPECT_EQ(split.accentList()[0], sentence.accentList()[0]);
  EXPECT_EQ(split.accentList()[1].moraList().size(), 3u);
  EXPECT_EQ(split.accentList()[2].moraList().size(), 2u);
  EXPECT_EQ(split.accentList()[3], sentence.accentList()[2]);
  EXPECT_EQ(split.withAccentList(sentence.accentList()), sentence);

  Sentence joined = SentenceFunc::joinAdjacentAccent(split, 1, kKansai);
  ASSERT_EQ(joined.accentList().size(), 3u);
  EXPECT_EQ(joined.accentList()[1].moraList().size(), 5u);
  EXPECT_EQ(joined.eos(), sentence.eos());
  EXPECT_EQ(joined.initialEos(), EosEnum::H);

  EXPECT_THROW(SentenceFunc::joinAdjacentAccent(sentence, 2, kKansai), std::out_of_range);
  EXPECT_THROW(SentenceFunc::joinAdjacentAccent(sentenceOf({}), 0, kKansai), std::out_of_range);
  EXPECT_THROW(SentenceFunc::splitAccent(sentence, 3, 0, kKansai), std::out_of_range);
}

struct PauseCase {
  PauseTypeEnum type;
  std::optional<int> msec;
  BoundTypeEnum bound;
};

TEST(SetPause, DerivesTheBoundFromTheTypeAndTheLengthThresholds) {
  const PauseCase cases[] = {
      {PauseTypeEnum::none, std::nullopt, BoundTypeEnum::accentDown},
      {PauseTypeEnum::breathing, std::nullopt, BoundTypeEnum::accentDown},
      {PauseTypeEnum::eos, std::nullopt, BoundTypeEnum::accentDown},
      {PauseTypeEnum::short_, std::nullopt, BoundTypeEnum::phraseSimilar},
      {PauseTypeEnum::long_, std::nullopt, BoundTypeEnum::phraseUp},
      {PauseTypeEnum::any, 99, BoundTypeEnum::accentDown},
      {PauseTypeEnum::any, 100, BoundTypeEnum::phraseSimilar},
      {PauseTypeEnum::any, 299, BoundTypeEnum::phraseSimilar},
      {PauseTypeEnum::any, 300, BoundTypeEnum::phraseUp},
  };
  AccentPhrase phrase = phraseOf(3, 2, 0).withBoundType(BoundTypeEnum::secondAccentUp);
  for (const auto& c : cases) {
    AccentPhrase set = AccentPhraseFunc::setPause(phrase, c.type, c.msec);
    EXPECT_EQ(set.pause(), Pause(c.type, c.msec.value_or(0))) << nameOf(c.type) << " " << c.msec.value_or(0);
    EXPECT_EQ(set.boundType(), c.bound) << nameOf(c.type) << " " << c.msec.value_or(0);
    EXPECT_EQ(set.moraList(), phrase.moraList());
    EXPECT_EQ(accentsOf(set), accentsOf(phrase));
  }
}

TEST(SetYomi, ShorterReadingKeepsParametersByPositionAndDropsAccentsBeyondIt) {
  std::vector<Mora> moras;
  for (int i = 0; i < 4; ++i) moras.push_back(Mora("ア").withParameter(MoraParameter().withVolume(0.1 * i)));
  AccentPhrase phrase = AccentPhrase(moras, 2, 4, Pause(PauseTypeEnum::short_, 0), BoundTypeEnum::phraseSimilar);
  AccentPhrase set = AccentPhraseFunc::setYomi(phrase, "き ょう");
  ASSERT_EQ(set.moraList().size(), 2u);
  EXPECT_EQ(set.moraList()[0], Mora("キョ", DevoiceTypeEnum::auto_, moras[0].parameter()));
  EXPECT_EQ(set.moraList()[1], Mora("ウ", DevoiceTypeEnum::auto_, moras[1].parameter()));
  EXPECT_EQ(accentsOf(set), std::make_pair(2, 0));
  EXPECT_EQ(set.pause(), phrase.pause());
  EXPECT_EQ(set.boundType(), phrase.boundType());

  AccentPhrase longer = AccentPhraseFunc::setYomi(phraseOf(1, 1, 1), "コンニチワ");
  ASSERT_EQ(longer.moraList().size(), 5u);
  EXPECT_TRUE(longer.moraList()[4].parameter().isEmpty());
  EXPECT_EQ(accentsOf(longer), std::make_pair(1, 1));
}

TEST(SetYomi, EmptyAndUnreadableReadingsFailWithTheirMessages) {
  struct Case {
    const char* yomi;
    const char* message;
  };
  for (auto [yomi, message] : {Case{"　　", "空文字です。"}, Case{" \t", "空文字です。"}, Case{"abc", "解析できません"},
                               Case{"゜", "解析できません"}}) {
    try {
      AccentPhraseFunc::setYomi(phraseOf(2, 1, 1), yomi);
      ADD_FAILURE() << yomi;
    } catch (const TuningError& error) {
      EXPECT_STREQ(error.what(), message) << yomi;
    }
  }
}

TEST(SentenceQueries, ReadingAndWhichValuesAreHeld) {
  Sentence sentence =
      sentenceOf({AccentPhrase(morasOf({"コ", "レ"}), 1, 1),
                  AccentPhrase(ImmutableList<Mora>{Mora("ワ").withParameter(MoraParameter().withSpeed(0.0).withStyles(
                                   StyleWeightMap{{"a", 0.2}, {"b", std::nullopt}}))},
                               1, 0)})
          .withEos(Eos(EosEnum::F, MoraParameter().withPitch(0.3), 0));
  EXPECT_EQ(SentenceFunc::getYomi(sentence), "コレワ");
  EXPECT_TRUE(SentenceFunc::hasSpeedParameter(sentence));
  EXPECT_FALSE(SentenceFunc::hasVolumeParameter(sentence));
  EXPECT_FALSE(SentenceFunc::hasPitchParameter(sentence)) << "the sentence end is not looked at";
  EXPECT_FALSE(SentenceFunc::hasEmphParameter(sentence));
  EXPECT_TRUE(SentenceFunc::hasStyleParameter(sentence, "a"));
  EXPECT_FALSE(SentenceFunc::hasStyleParameter(sentence, "b")) << "a key without a value is not a value";
  EXPECT_FALSE(SentenceFunc::hasStyleParameter(sentence, "c"));
}

TEST(SetParamToFirstMora, ReplacesOnlyTheFirstMorasParameter) {
  Sentence sentence = sentenceOf(
      {AccentPhrase(ImmutableList<Mora>{Mora("ア", DevoiceTypeEnum::D), Mora("イ")}, 1, 1), phraseOf(1, 1, 0)});
  MoraParameter parameter(1.0, 1.0, 1.0, 1.0);
  Sentence set = SentenceFunc::setParamToFirstMora(sentence, parameter);
  EXPECT_EQ(set.accentList()[0].moraList()[0], Mora("ア", DevoiceTypeEnum::D, parameter));
  EXPECT_EQ(set.accentList()[0].moraList()[1], sentence.accentList()[0].moraList()[1]);
  EXPECT_EQ(set.accentList()[1], sentence.accentList()[1]);
  EXPECT_THROW(SentenceFunc::setParamToFirstMora(sentenceOf({}), parameter), std::out_of_range);
}

}  // namespace
}  // namespace tavrin
