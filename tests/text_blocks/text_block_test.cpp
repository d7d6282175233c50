/*
 * Checks how a block's tuning for speech synthesis is put together from three layers: the
 * character's values, the block's slider differences and each mora's own differences. The helpers
 * build a one-phrase tuning and a block around it, the fixture supplies the character map, and
 * getTuningDataForTTS combines them into a new tuning that the tests read mora by mora. A last
 * test covers what copies of a block share.
 */
#include "text_blocks/text_block.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "text_block_fakes.h"

namespace tavrin {
namespace {

using test::makeCharacter;

// One sentence, one phrase of three morae with the given parameters.
TuningData tuningOf(std::vector<MoraParameter> parameters) {
  // One mora is made per parameter, so the position in the argument list is the index that moraAt
  // takes.
  std::vector<Mora> moras;
  for (auto& p : parameters) moras.emplace_back("ア", DevoiceTypeEnum::auto_, std::move(p));
  return TuningData(SentenceList{
      Sentence(Bos(), Eos(), std::nullopt, ImmutableList<AccentPhrase>{AccentPhrase(std::move(moras), 1, 2)})});
}

// Looks only at the first phrase of the first sentence, which is all that tuningOf builds; the
// tuning must not be empty.
const MoraParameter& moraAt(const TuningData& tuning, std::size_t index) {
  return tuning.sentenceList()[0].accentList()[0].moraList()[index].parameter();
}

// Gives each block a new controller and focus node. The text is fixed, as the tests built on it
// look at the tuning alone.
TextBlock blockOf(std::string character, TuningData tuning, SerifSliderParameter slider) {
  return TextBlock(std::move(character), std::make_shared<TextEditingController>(std::string("テスト")),
                   std::move(tuning), std::move(slider), std::make_shared<FocusNode>(), "0");
}

class TuningForSynthesisTest : public ::testing::Test {
 protected:
  // The character's base values are volume 1.5, then speed, pitch and emphasis at 1.0, with a
  // weight of 0.2 for the style "happy".
  TuningForSynthesisTest() { map.set("alice", makeCharacter("alice", 1.5, 1.0, 1.0, 1.0, {{"happy", "Happy", 0.2}})); }
  CharacterMap map;
};

TEST_F(TuningForSynthesisTest, TheFirstMoraCarriesEveryWholeLineValueAndLaterMoraeOnlyTheirOwn) {
  const TextBlock block =
      blockOf("alice", tuningOf({{}, {}, MoraParameter().withSpeed(0.5)}), SerifSliderParameter(0.0, 0.2, 0.0, 0.0));
  const TuningData tts = block.getTuningDataForTTS(map);

  const MoraParameter& first = moraAt(tts, 0);
  EXPECT_EQ(first.volume(), 1.5);
  // Character speed 1.0 plus slider 0.2. Sums of such fractions are not exact in binary, hence the
  // tolerant comparison.
  EXPECT_DOUBLE_EQ(*first.speed(), 1.2);
  EXPECT_EQ(first.pitch(), 1.0);
  EXPECT_EQ(first.emph(), 1.0);
  ASSERT_NE(first.styles().find("happy"), nullptr);
  EXPECT_DOUBLE_EQ(first.styles().find("happy")->value(), 0.2);

  // This mora has no differences of its own, so it gets no values and the whole-line ones stay
  // with the first mora. Its style keys are still listed, with empty weights.
  const MoraParameter& second = moraAt(tts, 1);
  EXPECT_FALSE(second.volume().has_value());
  EXPECT_FALSE(second.speed().has_value());
  ASSERT_NE(second.styles().find("happy"), nullptr);
  EXPECT_FALSE(second.styles().find("happy")->has_value());

  // A later mora with its own difference gets the full sum, not the bare difference: 1.0 + 0.2 +
  // 0.5 = 1.7.
  EXPECT_DOUBLE_EQ(*moraAt(tts, 2).speed(), 1.7);
}

TEST_F(TuningForSynthesisTest, ValuesAreClampedForSynthesisWhileTheBlockKeepsItsDifference) {
  const TuningData diff = tuningOf({MoraParameter().withVolume(0.3), MoraParameter().withPitch(-5.0), {}});
  const TextBlock block = blockOf("alice", diff, SerifSliderParameter(0.4, 0.0, 0.0, 0.0));
  const TuningData tts = block.getTuningDataForTTS(map);
  EXPECT_EQ(moraAt(tts, 0).volume(), 2.0);  // 1.5 + 0.4 + 0.3
  // 1.0 - 5.0 = -4.0 is raised to the lower limit of 0.5.
  EXPECT_EQ(moraAt(tts, 1).pitch(), 0.5);
  // Clamping applies to the result only; the stored difference stays 0.3 although the sum of 2.2
  // was cut to 2.0.
  EXPECT_EQ(moraAt(block.diffInternalTuning(), 0).volume(), 0.3);
}

TEST_F(TuningForSynthesisTest, StyleKeysAreTheWholeLineKeysOnly) {
  SerifStyleMap blockStyles{{"calm", SerifStyle("Calm", 0.4)}};
  const TuningData diff =
      tuningOf({MoraParameter().withStyles(StyleWeightMap{{"stray", 0.9}, {"happy", 2.0}}), {}, {}});
  const TuningData tts = blockOf("alice", diff, SerifSliderParameter(0, 0, 0, 0, blockStyles)).getTuningDataForTTS(map);

  const StyleWeightMap& styles = moraAt(tts, 0).styles();
  // The keys are those of the character and of the block's sliders together, "happy" and "calm". A
  // key found only on a mora, such as "stray", is dropped.
  EXPECT_EQ(styles.size(), 2u);
  EXPECT_EQ(styles.find("stray"), nullptr);
  EXPECT_EQ(*styles.find("happy"), 1.0);                // 0.2 + 2.0, clamped
  EXPECT_DOUBLE_EQ(styles.find("calm")->value(), 0.4);  // the block's own style, absent from the character
  EXPECT_TRUE(moraAt(tts, 1).styles().contains("calm"));
}

TEST_F(TuningForSynthesisTest, MissingCharacterOrNoSentencesGiveTheEmptyTuning) {
  // An unknown character yields an empty tuning and not an error, even though the block has
  // sentences.
  EXPECT_TRUE(blockOf("nobody", tuningOf({{}, {}, {}}), {}).getTuningDataForTTS(map).sentenceList().empty());
  EXPECT_TRUE(blockOf("alice", TuningData(), {}).getTuningDataForTTS(map).sentenceList().empty());
}

TEST_F(TuningForSynthesisTest, StylesOfOneKeyWithDifferentNamesCannotFormWholeLineValues) {
  // The character calls the style "happy" by the name "Happy" and the block calls it "Joy", so the
  // two weights cannot be added under one key.
  const TextBlock block =
      blockOf("alice", tuningOf({{}, {}, {}}), SerifSliderParameter(0, 0, 0, 0, {{"happy", SerifStyle("Joy", 0.1)}}));
  // Written out because the message is checked as well as the type. FAIL returns from the test, so
  // a missing exception is reported and does not reach the handler.
  try {
    block.getTuningDataForTTS(map);
    FAIL() << "expected an error";
  } catch (const AppError& error) {
    EXPECT_STREQ(error.what(), "Failed to get tuning data...");
  }
}

TEST(TextBlockTest, CopiesShareTheControllerAndFocusNodeUnlessGivenNewOnes) {
  const TextBlock block;
  // Each with-call returns a new block and leaves its source alone, so the chain gathers three
  // changes in one copy.
  const TextBlock copy = block.withCharacterKey("bob").withKey("3").withWriteOutCheckBoxStatus(false);
  EXPECT_EQ(copy.controller(), block.controller());
  EXPECT_EQ(copy.focusNode(), block.focusNode());
  EXPECT_EQ(copy.characterKey(), "bob");
  EXPECT_EQ(copy.tuningType(), SerifTuningType::automation);
  // Text typed through one block shows in its copy, because both hold the same controller object.
  block.controller()->setText(std::string("共有"));
  EXPECT_EQ(copy.text(), "共有");

  // Passing a new controller is what ends the sharing, and the two blocks no longer compare equal.
  const TextBlock other = copy.withController(std::make_shared<TextEditingController>());
  EXPECT_NE(other.controller(), block.controller());
  EXPECT_NE(other, copy);
}

}  // namespace
}  // namespace tavrin
