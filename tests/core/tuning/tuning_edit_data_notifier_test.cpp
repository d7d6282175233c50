#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tuning/tuning_edit_data_notifier.h"
#include "core/tuning/tuning_error.h"
#include "platform/derived_cell.h"
#include "tuning_test_data.h"

namespace tavrin {
namespace {

using test::morasOf;
using test::sentenceOf;
using test::tuningOf;

Mora moraWith(const char* text, MoraParameter parameter) { return Mora(text).withParameter(std::move(parameter)); }

// Two sentences: the first with phrases コレ | ワ | ナニ (values on several moras), the second with
// one phrase デス.
TuningEditData sample() {
  Sentence first(Bos(BosEnum::S, 0),
                 Eos(EosEnum::F, MoraParameter(0.1, 0.2, 0.3, 0.4, StyleWeightMap{{"joy", 0.5}}), 0), EosEnum::F,
                 ImmutableList<AccentPhrase>{
                     AccentPhrase(ImmutableList<Mora>{moraWith("コ", MoraParameter().withVolume(0.1)),
                                                      moraWith("レ", MoraParameter().withPitch(0.2))},
                                  1, 1, Pause(PauseTypeEnum::short_, 0), BoundTypeEnum::phraseSimilar),
                     AccentPhrase(ImmutableList<Mora>{moraWith(
                                      "ワ", MoraParameter(0.3, 0.4, 0.5, 0.6, StyleWeightMap{{"joy", 0.7}}))},
                                  0, 0),
                     AccentPhrase(ImmutableList<Mora>{moraWith("ナ", MoraParameter().withSpeed(0.8)), Mora("ニ")}, 1, 1,
                                  Pause(PauseTypeEnum::eos, 0), BoundTypeEnum::accentDown)});
  Sentence second = sentenceOf({AccentPhrase(morasOf({"デ", "ス"}), 1, 1, Pause(PauseTypeEnum::eos, 0))});
  return TuningEditData(tuningOf({first, second}),
                        SerifSliderParameter(0.0, 0.0, 0.0, 0.0, SerifStyleMap{{"joy", {"喜び", 0.0}}}));
}

class NotifierTest : public ::testing::Test {
 protected:
  NotifierTest()
      : notifier_(sample()), subscription_(notifier_.listen([this](const TuningEditData&) { ++notifications_; })) {}

  const TuningData& tuning() const { return notifier_.get().internalTuning(); }
  const Sentence& sentence(std::size_t s) const { return tuning().sentenceList()[s]; }
  const AccentPhrase& phrase(std::size_t s, std::size_t p) const { return sentence(s).accentList()[p]; }
  const Mora& mora(std::size_t s, std::size_t p, std::size_t m) const { return phrase(s, p).moraList()[m]; }

  // Runs an operation that must fail with the message and checks that the value and the watchers
  // were left alone.
  void expectRefused(const std::function<void()>& operation, const char* message) {
    const TuningEditData before = notifier_.get();
    const int count = notifications_;
    try {
      operation();
      ADD_FAILURE() << "not refused: " << message;
    } catch (const TuningError& error) {
      EXPECT_STREQ(error.what(), message);
    }
    EXPECT_EQ(notifier_.get(), before);
    EXPECT_EQ(notifications_, count);
  }

  TuningEditDataNotifier notifier_;
  int notifications_ = 0;
  Subscription subscription_;
};

TEST_F(NotifierTest, InitReplacesGivenPartsAndAlwaysNotifies) {
  const TuningEditData before = notifier_.get();
  notifier_.init();
  EXPECT_EQ(notifier_.get(), before);
  EXPECT_EQ(notifications_, 1);

  notifier_.init(std::nullopt, SerifSliderParameter().withPitch(0.5));
  EXPECT_EQ(notifier_.get().internalTuning(), before.internalTuning());
  EXPECT_EQ(notifier_.get().sliderParameter(), SerifSliderParameter().withPitch(0.5));
  notifier_.init(TuningData(), std::nullopt);
  EXPECT_TRUE(tuning().sentenceList().empty());
  EXPECT_EQ(notifier_.get().sliderParameter().pitch(), 0.5);
  EXPECT_EQ(notifications_, 3);
}

TEST_F(NotifierTest, StructureEditsChangeOnlyTheirTarget) {
  const TuningEditData before = notifier_.get();
  notifier_.setAccent(0, 2, 2, 0);
  EXPECT_EQ(phrase(0, 2), before.internalTuning().sentenceList()[0].accentList()[2].withAccentUp(2).withAccentDown(0));

  notifier_.setPause(0, 0, PauseTypeEnum::any, 150);
  EXPECT_EQ(phrase(0, 0).pause(), Pause(PauseTypeEnum::any, 150));
  EXPECT_EQ(phrase(0, 0).boundType(), BoundTypeEnum::phraseSimilar);

  notifier_.setBosPause(1, 120);
  EXPECT_EQ(sentence(1).bos(), Bos(BosEnum::S, 120));
  notifier_.setEosPause(0, 80);
  EXPECT_EQ(sentence(0).eos().msec(), 80);
  EXPECT_EQ(sentence(0).eos().parameter(), before.internalTuning().sentenceList()[0].eos().parameter());
  notifier_.setEos(0, EosEnum::R);
  EXPECT_EQ(sentence(0).eos().eosType(), EosEnum::R);
  EXPECT_EQ(sentence(0).initialEos(), EosEnum::F) << "the analysis's end type is kept for going back to it";
  notifier_.setEos(0, std::nullopt);
  EXPECT_EQ(sentence(0).eos().eosType(), EosEnum::R);

  notifier_.setDevoice(0, 0, 1, DevoiceTypeEnum::D);
  EXPECT_EQ(mora(0, 0, 1),
            before.internalTuning().sentenceList()[0].accentList()[0].moraList()[1].withDevoice(DevoiceTypeEnum::D));
  notifier_.setDevoice(0, 0, 1, std::nullopt);
  EXPECT_EQ(mora(0, 0, 1).devoice(), DevoiceTypeEnum::D);

  notifier_.splitAccent(0, 2, 0, PatternRegulationEnum::kansai);
  EXPECT_EQ(sentence(0).accentList().size(), 4u);
  EXPECT_EQ(notifications_, 9);
}

TEST_F(NotifierTest, BadIndexesAreRefusedWithTheirMessages) {
  const char* noSentence = "存在しない文を指定しています。";
  const char* noPhrase = "存在しないアクセント句を指定しています。";
  const char* noMora = "存在しないモーラを指定しています。";
  expectRefused([&] { notifier_.setBosPause(2, 10); }, noSentence);
  expectRefused([&] { notifier_.setEos(-1, EosEnum::A); }, noSentence);
  expectRefused([&] { notifier_.setVolume(0.1, 2, 0, 0); }, noSentence);
  expectRefused([&] { notifier_.deleteAccent(0, 3); }, noPhrase);
  expectRefused([&] { notifier_.setPitch(0.1, 0, 3, 0); }, noPhrase);
  expectRefused([&] { notifier_.setStyle("joy", 0.1, 1, -1, 0); }, noPhrase);
  expectRefused([&] { notifier_.setEmph(0.1, 0, 1, 1); }, noMora);
  expectRefused([&] { notifier_.setSpeed(0.1, 1, 0, 2); }, noMora);
  expectRefused([&] { notifier_.jointAccent(0, 2, JoinParameterUnit::mora, PatternRegulationEnum::kansai); },
                "未対応です。");
  expectRefused([&] { notifier_.jointAccent(1, 0, JoinParameterUnit::mora, PatternRegulationEnum::kansai); },
                "未対応です。");

  // Operations that look the phrase or mora up directly fail with the list's range error.
  const TuningEditData before = notifier_.get();
  EXPECT_THROW(notifier_.setAccent(0, 3, 1, 1), std::out_of_range);
  EXPECT_THROW(notifier_.setPause(1, 1, PauseTypeEnum::long_), std::out_of_range);
  EXPECT_THROW(notifier_.setDevoice(0, 0, 2, DevoiceTypeEnum::V), std::out_of_range);
  EXPECT_THROW(notifier_.setYomi(0, 3, "ア"), std::out_of_range);
  EXPECT_THROW(notifier_.splitAccent(0, 0, 1, PatternRegulationEnum::kansai), std::out_of_range);
  EXPECT_THROW(notifier_.setStyleBar("anger", 0.5), TuningError);
  EXPECT_EQ(notifier_.get(), before);
  EXPECT_EQ(notifications_, 0);
}

TEST_F(NotifierTest, DeleteAccentEndsTheSentenceWithTheLastPhraseLeft) {
  notifier_.deleteAccent(0, 0);
  ASSERT_EQ(sentence(0).accentList().size(), 2u);
  EXPECT_EQ(phrase(0, 0).moraList()[0].mora(), "ワ");
  EXPECT_EQ(phrase(0, 1).pause(), Pause(PauseTypeEnum::eos, 0));

  // Deleting the last phrase moves the sentence end onto the one before it, whatever its pause was.
  notifier_.setPause(0, 0, PauseTypeEnum::long_);
  notifier_.deleteAccent(0, 1);
  ASSERT_EQ(sentence(0).accentList().size(), 1u);
  EXPECT_EQ(phrase(0, 0).pause(), Pause(PauseTypeEnum::eos, 0));
  EXPECT_EQ(phrase(0, 0).boundType(), BoundTypeEnum::phraseUp) << "the bound type is kept";

  notifier_.deleteAccent(0, 0);
  EXPECT_TRUE(sentence(0).accentList().empty());
  EXPECT_EQ(sentence(0).eos(), sample().internalTuning().sentenceList()[0].eos());
  EXPECT_EQ(notifications_, 4);
}

TEST_F(NotifierTest, JointAccentInPhraseUnitsRestartsTheJoinedInPhrase) {
  notifier_.jointAccent(0, 0, JoinParameterUnit::accentPhrase, PatternRegulationEnum::kansai);
  ASSERT_EQ(sentence(0).accentList().size(), 2u);
  const auto& moras = phrase(0, 0).moraList();
  ASSERT_EQ(moras.size(), 3u);
  EXPECT_EQ(moras[0].parameter(), MoraParameter().withVolume(0.1));
  EXPECT_EQ(moras[1].parameter(), MoraParameter().withPitch(0.2));
  EXPECT_EQ(moras[2], Mora("ワ")) << "the first mora of the joined-in phrase gets an empty parameter";
  EXPECT_EQ(notifications_, 1);
}

TEST_F(NotifierTest, JointAccentInMoraUnitsKeepsEveryValue) {
  const Mora joinedIn = mora(0, 1, 0);
  notifier_.jointAccent(0, 0, JoinParameterUnit::mora, PatternRegulationEnum::kansai);
  EXPECT_EQ(phrase(0, 0).moraList()[2], joinedIn);
  EXPECT_EQ(phrase(0, 0).accentUp(), 1);
}

TEST_F(NotifierTest, SetYomiReportsEmptyUnreadableAndReplacedReadings) {
  EXPECT_EQ(notifier_.setYomi(0, 0, " 　 "), 0);
  EXPECT_EQ(notifier_.setYomi(0, 0, "abc"), -1);
  EXPECT_EQ(notifications_, 0);
  EXPECT_EQ(notifier_.get(), sample());

  EXPECT_EQ(notifier_.setYomi(0, 0, "きょ う"), 1);
  EXPECT_EQ(notifications_, 1);
  ASSERT_EQ(phrase(0, 0).moraList().size(), 2u);
  EXPECT_EQ(mora(0, 0, 0), Mora("キョ", DevoiceTypeEnum::auto_, MoraParameter().withVolume(0.1)));
  EXPECT_EQ(mora(0, 0, 1), Mora("ウ", DevoiceTypeEnum::auto_, MoraParameter().withPitch(0.2)));
}

TEST_F(NotifierTest, PerMoraValuesSetOneFieldAndAbsentRemovesIt) {
  notifier_.setVolume(std::nullopt, 0, 1, 0);
  EXPECT_EQ(mora(0, 1, 0).parameter(), MoraParameter(std::nullopt, 0.4, 0.5, 0.6, StyleWeightMap{{"joy", 0.7}}));
  notifier_.setSpeed(-3.5, 0, 1, 0);  // stored unchanged, however far outside the sliders' range
  notifier_.setPitch(1.25, 0, 1, 0);
  notifier_.setEmph(std::nullopt, 0, 1, 0);
  EXPECT_EQ(mora(0, 1, 0).parameter(),
            MoraParameter(std::nullopt, -3.5, 1.25, std::nullopt, StyleWeightMap{{"joy", 0.7}}));

  notifier_.setStyle("joy", std::nullopt, 0, 1, 0);
  notifier_.setStyle("calm", 0.3, 0, 1, 0);
  const StyleWeightMap& styles = mora(0, 1, 0).parameter().styles();
  ASSERT_TRUE(styles.contains("joy"));
  EXPECT_FALSE(styles.find("joy")->has_value());
  EXPECT_EQ(*styles.find("calm"), std::optional<double>(0.3));
  EXPECT_EQ(notifications_, 6);
}

TEST_F(NotifierTest, BarsChangeOnlyTheirSliderValueAndShareTheTuning) {
  const TuningEditData before = notifier_.get();
  notifier_.setVolumeBar(0.0);
  notifier_.setSpeedBar(0.25);
  notifier_.setPitchBar(-0.5);
  notifier_.setEmphBar(1.5);
  notifier_.setStyleBar("joy", 0.4);
  EXPECT_EQ(notifier_.get().sliderParameter(),
            SerifSliderParameter(0.0, 0.25, -0.5, 1.5, SerifStyleMap{{"joy", {"喜び", 0.4}}}));
  EXPECT_TRUE(tuning().sentenceList().sharesStorageWith(before.internalTuning().sentenceList()));
  EXPECT_EQ(notifications_, 5);
}

TEST_F(NotifierTest, AnEditSharesTheUntouchedPartsOfTheTuning) {
  const TuningEditData before = notifier_.get();
  const auto& oldSentences = before.internalTuning().sentenceList();
  notifier_.setPitch(0.9, 0, 2, 1);

  const auto& newSentences = tuning().sentenceList();
  EXPECT_FALSE(newSentences.sharesStorageWith(oldSentences));
  EXPECT_TRUE(newSentences[1].accentList().sharesStorageWith(oldSentences[1].accentList()));
  EXPECT_TRUE(phrase(0, 0).moraList().sharesStorageWith(oldSentences[0].accentList()[0].moraList()));
  EXPECT_TRUE(phrase(0, 1).moraList().sharesStorageWith(oldSentences[0].accentList()[1].moraList()));
  EXPECT_FALSE(phrase(0, 2).moraList().sharesStorageWith(oldSentences[0].accentList()[2].moraList()));
  EXPECT_EQ(mora(0, 2, 1).parameter(), MoraParameter().withPitch(0.9));
  // The value held before the edit is untouched.
  EXPECT_FALSE(oldSentences[0].accentList()[2].moraList()[1].parameter().pitch().has_value());
}

TEST_F(NotifierTest, ClearParameterClearsOneKindEverywhereAndNotifiesPerSentence) {
  notifier_.clearParameter(MoraParameterType::pitch);
  EXPECT_EQ(notifications_, 2);
  EXPECT_EQ(mora(0, 0, 1).parameter(), MoraParameter());
  EXPECT_EQ(mora(0, 1, 0).parameter(), MoraParameter(0.3, 0.4, std::nullopt, 0.6, StyleWeightMap{{"joy", 0.7}}));
  EXPECT_EQ(sentence(0).eos().parameter(), MoraParameter(0.1, 0.2, std::nullopt, 0.4, StyleWeightMap{{"joy", 0.5}}));
  EXPECT_EQ(mora(0, 0, 0).parameter(), MoraParameter().withVolume(0.1));
  EXPECT_EQ(phrase(0, 0).pause(), sample().internalTuning().sentenceList()[0].accentList()[0].pause());
}

TEST_F(NotifierTest, ClearingStylesKeepsTheKeysWithoutValues) {
  notifier_.clearParameter(MoraParameterType::style);
  const StyleWeightMap keyOnly{{"joy", std::nullopt}};
  EXPECT_EQ(mora(0, 1, 0).parameter().styles(), keyOnly);
  EXPECT_EQ(sentence(0).eos().parameter().styles(), keyOnly);
  EXPECT_TRUE(mora(0, 0, 0).parameter().styles().empty());

  notifier_.clearParameter(MoraParameterType::style, std::string("calm"));
  EXPECT_EQ(mora(0, 0, 0).parameter().styles(), (StyleWeightMap{{"calm", std::nullopt}}));
  EXPECT_EQ(mora(1, 0, 1).parameter().styles(), (StyleWeightMap{{"calm", std::nullopt}}));
  EXPECT_EQ(mora(0, 1, 0).parameter().styles(), (StyleWeightMap{{"joy", std::nullopt}, {"calm", std::nullopt}}));
  EXPECT_EQ(mora(0, 1, 0).parameter().volume(), 0.3);
  EXPECT_EQ(notifications_, 4);
}

TEST(TuningEditDataNotifier, ClearParameterOnAnEmptyTuningNotifiesNothing) {
  TuningEditDataNotifier notifier{TuningEditData()};
  int notifications = 0;
  Subscription subscription = notifier.listen([&](const TuningEditData&) { ++notifications; });
  notifier.clearParameter(MoraParameterType::volume);
  EXPECT_EQ(notifications, 0);
}

TEST(TuningEditDataNotifier, WatchersSeeTheNewValue) {
  TuningEditDataNotifier notifier{sample()};
  std::optional<double> seen;
  Subscription subscription = notifier.listen([&](const TuningEditData& data) {
    seen = data.sliderParameter().volume();
    EXPECT_EQ(notifier.get(), data);
  });
  notifier.setVolumeBar(0.75);
  EXPECT_EQ(seen, 0.75);
}

TEST(TuningEditDataNotifier, ServesAsTheSourceOfADerivedCell) {
  TuningEditDataNotifier notifier{sample()};
  DerivedCell<std::size_t> sentenceCount(
      [](const TuningEditData& data) { return data.internalTuning().sentenceList().size(); }, notifier);
  EXPECT_EQ(sentenceCount.get(), 2u);
  notifier.init(TuningData());
  EXPECT_EQ(sentenceCount.get(), 0u);
}

}  // namespace
}  // namespace tavrin
