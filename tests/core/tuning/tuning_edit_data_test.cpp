#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "core/tuning/tuning_edit_data.h"
#include "core/tuning/tuning_edit_data_extension.h"
#include "core/tuning/tuning_error.h"
#include "tuning_test_data.h"

namespace tavrin {
namespace {

using test::sentenceOf;
using test::tuningOf;

Mora moraWith(MoraParameter parameter) { return Mora("ア").withParameter(std::move(parameter)); }

AccentPhrase phraseWith(std::vector<Mora> moras) { return AccentPhrase(std::move(moras), 1, 0); }

const MoraParameter& parameterAt(const TuningData& tuning, std::size_t s, std::size_t p, std::size_t m) {
  return tuning.sentenceList()[s].accentList()[p].moraList()[m].parameter();
}

const SerifSliderParameter kCharacter(1.0, 1.0, 1.0, 1.0, SerifStyleMap{{"joy", {"喜び", 0.5}}});

struct ClampCase {
  const char* what;
  SerifSliderParameter block;
  MoraParameter mora;
  MoraParameter expectedAfterFirst;  // on the second mora, which carries only its own values
};

TEST(AbsoluteTuning, PerMoraSumsAreLimited) {
  const ClampCase cases[] = {
      {"volume 2.2 limited to 2.0", SerifSliderParameter().withVolume(0.5), MoraParameter().withVolume(0.7),
       MoraParameter().withVolume(2.0)},
      {"speed 0.3 limited to 0.5", SerifSliderParameter(), MoraParameter().withSpeed(-0.7),
       MoraParameter().withSpeed(0.5)},
      {"speed 4.5 limited to 4.0", SerifSliderParameter().withSpeed(3.0), MoraParameter().withSpeed(0.5),
       MoraParameter().withSpeed(4.0)},
      {"pitch 0.4 limited to 0.5", SerifSliderParameter(), MoraParameter().withPitch(-0.6),
       MoraParameter().withPitch(0.5)},
      {"emphasis -0.1 limited to 0.0", SerifSliderParameter(), MoraParameter().withEmph(-1.1),
       MoraParameter().withEmph(0.0)},
      {"style 1.3 limited to 1.0", SerifSliderParameter(), MoraParameter().withStyles(StyleWeightMap{{"joy", 0.8}}),
       MoraParameter().withStyles(StyleWeightMap{{"joy", 1.0}})},
      {"within range kept", SerifSliderParameter().withPitch(0.25), MoraParameter().withPitch(0.25),
       MoraParameter().withPitch(1.5).withStyles(StyleWeightMap{{"joy", std::nullopt}})},
  };
  for (const auto& c : cases) {
    TuningEditData edit(tuningOf({sentenceOf({phraseWith({Mora("イ"), moraWith(c.mora)})})}), c.block);
    TuningData absolute = TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(edit, kCharacter);
    MoraParameter expected = c.expectedAfterFirst;
    if (!expected.styles().contains("joy")) expected = expected.withStyles(StyleWeightMap{{"joy", std::nullopt}});
    EXPECT_EQ(parameterAt(absolute, 0, 0, 1), expected) << c.what;
  }
}

TEST(AbsoluteTuning, FirstMoraCarriesEveryValueInForceUnlessTheFlagIsSet) {
  SerifSliderParameter block(0.5, 0.0, 0.0, 0.0, SerifStyleMap{{"calm", {"静", 0.2}}});
  TuningEditData edit(tuningOf({sentenceOf({phraseWith({Mora("イ"), Mora("ロ")})})}), block);

  TuningData filled = TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(edit, kCharacter);
  EXPECT_EQ(parameterAt(filled, 0, 0, 0),
            MoraParameter(1.5, 1.0, 1.0, 1.0, StyleWeightMap{{"joy", 0.5}, {"calm", 0.2}}));
  EXPECT_EQ(parameterAt(filled, 0, 0, 1),
            MoraParameter().withStyles(StyleWeightMap{{"joy", std::nullopt}, {"calm", std::nullopt}}));

  TuningData keptAbsent =
      TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(edit, kCharacter, FirstMoraNull::enabled);
  EXPECT_EQ(parameterAt(keptAbsent, 0, 0, 0), parameterAt(keptAbsent, 0, 0, 1));
}

TEST(AbsoluteTuning, FirstMoraIsTheFirstVisitedEvenInALaterSentence) {
  TuningEditData edit(tuningOf({sentenceOf({}), sentenceOf({phraseWith({Mora("イ"), Mora("ロ")})}),
                                sentenceOf({phraseWith({Mora("ハ")})})}),
                      SerifSliderParameter());
  TuningData absolute = TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(edit, kCharacter);
  EXPECT_TRUE(absolute.sentenceList()[0].accentList().empty());
  EXPECT_EQ(parameterAt(absolute, 1, 0, 0).volume(), 1.0);
  EXPECT_FALSE(parameterAt(absolute, 1, 0, 1).volume().has_value());
  EXPECT_FALSE(parameterAt(absolute, 2, 0, 0).volume().has_value());
}

TEST(AbsoluteTuning, DropsUnknownMoraStylesAndKeepsEverythingElse) {
  Sentence sentence =
      sentenceOf({AccentPhrase(ImmutableList<Mora>{Mora(
                                   "イ", DevoiceTypeEnum::D,
                                   MoraParameter().withStyles(StyleWeightMap{{"ghost", 0.3}, {"joy", 0.1}}))},
                               1, 0, Pause(PauseTypeEnum::long_, 0), BoundTypeEnum::phraseUp)})
          .withEos(Eos(EosEnum::R, MoraParameter().withPitch(5.0), 30))
          .withInitialEos(EosEnum::F);
  TuningEditData edit(tuningOf({sentence}), SerifSliderParameter());
  TuningData absolute = TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(edit, kCharacter);
  const Sentence& result = absolute.sentenceList()[0];
  EXPECT_EQ(result.eos(), sentence.eos()) << "the sentence end is not added up";
  EXPECT_EQ(result.withAccentList(sentence.accentList()), sentence);
  const AccentPhrase& phrase = result.accentList()[0];
  EXPECT_EQ(phrase.withMoraList(sentence.accentList()[0].moraList()), sentence.accentList()[0]);
  EXPECT_EQ(phrase.moraList()[0].devoice(), DevoiceTypeEnum::D);
  EXPECT_EQ(phrase.moraList()[0].parameter().styles(), (StyleWeightMap{{"joy", 0.6}}));
}

TEST(AbsoluteTuning, StyleNameClashFailsEvenWithoutSentences) {
  TuningEditData edit(TuningData(), SerifSliderParameter().withStyles(SerifStyleMap{{"joy", {"別名", 0.1}}}));
  EXPECT_THROW(TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(edit, kCharacter), TuningError);
  const TuningEditData plain{TuningData(), SerifSliderParameter()};
  EXPECT_TRUE(
      TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(plain, kCharacter).sentenceList().empty());
}

TEST(TuningEditDataJson, WritesBothHalves) {
  TuningEditData edit(tuningOf({sentenceOf({phraseWith({Mora("ア")})})}), SerifSliderParameter().withSpeed(0.5));
  EXPECT_EQ(
      edit.toJson().dump(),
      R"({"internalTuning":{"sentenceList":[{"accentList":[{"moraList":[{"mora":"ア","parameter":{"styles":{}}}]}]}]},)"
      R"("sliderParameter":{"volume":0.0,"speed":0.5,"pitch":0.0,"emph":0.0,"styles":{}}})");
}

}  // namespace
}  // namespace tavrin
