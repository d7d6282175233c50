#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "engine/interlanguage/im_kana_error.h"
#include "engine/interlanguage/im_kana_tag.h"
#include "engine/interlanguage/tuning_data_from_json_converter.h"
#include "engine/interlanguage/tuning_data_to_json_converter.h"
#include "support/decimal_comma_locale.h"
#include "tuning_builders.h"

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;

// Generates tunings in the form a reading gives back: the sentence end's type doubles as
// initialEos, its parameter is empty, style weights have two decimals and every mora that sets a
// style restates all styles set so far, and pauses keep only what the language can say.
class TuningGenerator {
 public:
  explicit TuningGenerator(unsigned seed) : random_(seed) {}

  TuningData next() {
    std::vector<Sentence> sentences;
    styleOrder_.clear();
    const int count = pick(0, 3);
    for (int s = 0; s < count; ++s) sentences.push_back(sentence());
    return TuningData(std::move(sentences));
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
  double value() { return pick(1, 300) / 100.0 + (chance(20) ? 1.0 / 1024 : 0.0); }

  MoraParameter parameter() {
    MoraParameter p;
    if (chance(30)) p = p.withVolume(value());
    if (chance(20)) p = p.withSpeed(value());
    if (chance(20)) p = p.withPitch(value());
    if (chance(10)) p = p.withEmph(value());
    if (chance(25)) {
      static const char* names[] = {"喜び", "怒り", "soft", "bright"};
      const std::string added = names[pick(0, 3)];
      if (std::find(styleOrder_.begin(), styleOrder_.end(), added) == styleOrder_.end()) styleOrder_.push_back(added);
      StyleWeightMap weights;
      for (const auto& name : styleOrder_) weights.set(name, pick(0, 100) / 100.0);
      p = p.withStyles(weights);
    }
    return p;
  }

  Sentence sentence() {
    static const char* kana[] = {"ア", "キョ", "ン", "ー", "ヴァ", "ツ"};
    const int phraseCount = pick(1, 4);
    const int endMsec = chance(50) ? pick(0, 2000) : 0;
    std::vector<AccentPhrase> phrases;
    for (int k = 0; k < phraseCount; ++k) {
      const bool last = k + 1 == phraseCount;
      std::vector<Mora> moras;
      const int moraCount = pick(1, 5);
      for (int m = 0; m < moraCount; ++m) {
        moras.emplace_back(kana[pick(0, 5)], static_cast<DevoiceTypeEnum>(pick(0, 2)), parameter());
      }
      Pause pause;
      if (!last) {
        const auto type = static_cast<PauseTypeEnum>(pick(0, 5));
        pause = Pause(type, type == PauseTypeEnum::any ? pick(0, 120000) : 0);
      } else if (chance(50)) {
        pause = Pause(PauseTypeEnum::eos, endMsec);
      }
      const int up = pick(0, moraCount);
      phrases.emplace_back(std::move(moras), up, pick(0, moraCount), pause, static_cast<BoundTypeEnum>(pick(0, 8)));
    }
    // A last phrase of one mora and no pause would put the end silence on its first mora, together
    // with a start silence or one carried from the phrase before: the language cannot say that.
    if (phrases.back().pause().type() == PauseTypeEnum::none && phrases.back().moraList().size() == 1) {
      phrases.back() = phrases.back().withPause(Pause(PauseTypeEnum::eos, endMsec));
    }
    const auto eosType = static_cast<EosEnum>(pick(0, 5));
    return Sentence(Bos(static_cast<BosEnum>(pick(0, 1)), chance(50) ? pick(1, 3000) : 0),
                    Eos(eosType, {}, endMsec), eosType, std::move(phrases));
  }

  std::mt19937 random_;
  std::vector<std::string> styleOrder_;
};

// Insertions go where a reading can report them: on moras and end pauses, counted as the reader counts.
TuningData withInsertions(const TuningData& tuning, std::mt19937& random) {
  const Json document = TuningDataToJsonConverter().toJson(tuning);
  std::vector<Sentence> sentences;
  for (size_t s = 0; s < tuning.sentenceList().size(); ++s) {
    const Json& written = document["body"]["sentences"][s];
    std::set<int> silences;
    for (const auto& control : written["controls"]) {
      if (control["tags"].dump().find("SILENCE") != std::string::npos) silences.insert(control["position"].get<int>());
    }
    std::vector<ExternalAudio> insertions;
    int silencesBefore = 0;
    for (int w = 0; w < static_cast<int>(written["timeline"].size()); ++w) {
      const Json& element = written["timeline"][w];
      const bool usable = element["type"] == "mora" || element["pause"] == "eos";
      if (usable && std::uniform_int_distribution<int>(1, 100)(random) <= 20) {
        insertions.emplace_back(w + silencesBefore, std::vector<std::string>{"key" + std::to_string(w), "二"});
      }
      if (silences.count(w)) ++silencesBefore;
    }
    sentences.push_back(tuning.sentenceList()[s].withExternalAudioList(std::move(insertions)));
  }
  return TuningData(std::move(sentences));
}

TEST(ImKanaRoundTripTest, ReadingWhatWasWrittenGivesTheSameTuning) {
  TuningGenerator generator(20261216);
  std::mt19937 random(7);
  for (int i = 0; i < 500; ++i) {
    const TuningData tuning = withInsertions(generator.next(), random);
    Json document = Json::parse(TuningDataToJsonConverter().toJson(tuning).dump());
    const TuningData back = TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{});
    ASSERT_EQ(back, tuning) << "case " << i << "\n" << TuningDataToJsonConverter().toJson(tuning).dump();
  }
}

// Guards the fault where a sentence ending on a pause lost its end silence to the next sentence's
// start, so that sentence's insertion moved by one at the first save and open. The document holds
// one silence at a closing pause, so the pause reads back as one of the end silence's length; from
// then on a save and open changes nothing.
TEST(ImKanaRoundTripTest, EndSilenceOnAClosingPauseStaysWithItsSentence) {
  using namespace test;
  const auto saveAndOpen = [](const TuningData& tuning) {
    Json document = Json::parse(TuningDataToJsonConverter().toJson(tuning).dump());
    return TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{});
  };
  const auto tuningWith = [](Pause closing, int position) {
    return TuningData({Sentence(Bos(), Eos(EosEnum::F, MoraParameter(), 500), EosEnum::F,
                                {phrase({"ア", "イ"}, 1, 0, closing)}),
                       Sentence(Bos(), Eos(), EosEnum::F, {phrase({"ウ", "エ"}, 1, 0, Pause())},
                                {ExternalAudio(position, {"k"})})});
  };
  for (const auto closing : {PauseTypeEnum::short_, PauseTypeEnum::long_, PauseTypeEnum::breathing}) {
    for (int position : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(closing) << " " << position);
      const TuningData expected = tuningWith(Pause(PauseTypeEnum::any, 500), position);
      EXPECT_EQ(saveAndOpen(tuningWith(Pause(closing, 0), position)), expected);
      EXPECT_EQ(saveAndOpen(expected), expected);
    }
  }
}

// Guards the fault where style weights were written with the user's decimal comma ("a:0,50") and
// numbers read only under that locale's rules, so a German desktop could not store a tuning.
TEST(ImKanaRoundTripTest, NumbersKeepTheirPointUnderADecimalCommaLocale) {
  test::DecimalCommaLocale locale;
  if (!locale.active()) GTEST_SKIP() << "No locale with a decimal comma is installed";
  TuningGenerator generator(42);
  for (int i = 0; i < 100; ++i) {
    const TuningData tuning = generator.next();
    const std::string text = TuningDataToJsonConverter().toJson(tuning).dump();
    Json document = Json::parse(text);
    ASSERT_EQ(TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{}), tuning) << text;
  }
  EXPECT_EQ(ImKanaTag::formatWeight(0.5), "0.50");
  EXPECT_EQ(ImKanaTag::parseReal("1.5"), 1.5);
  EXPECT_EQ(ImKanaTag::parseReal("+2"), 2.0);
  EXPECT_THROW(ImKanaTag::parseReal("1,5"), ImKanaError);
}

// Each save and open used to move an insertion later by the silences written before it.
TEST(ImKanaRoundTripTest, InsertionAfterSilencesStaysPut) {
  using namespace test;
  const auto tuningWith = [](int position) {
    return TuningData({Sentence(Bos(BosEnum::S, 300), Eos(), EosEnum::F,
                                {phrase({"ア", "イ"}, 1, 0, Pause(PauseTypeEnum::any, 200)),
                                 phrase({"ウ", "エ"}, 1, 0, Pause())},
                                {ExternalAudio(position, {"k"})})});
  };
  const auto saveAndOpen = [](const TuningData& tuning) {
    Json document = TuningDataToJsonConverter().toJson(tuning);
    return TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{});
  };
  // ア イ (pause) ウ エ with silences on ア and ウ: readings report insertions at 0, 2, 4 and 6.
  for (int position : {0, 2, 4, 6}) {
    TuningData current = tuningWith(position);
    for (int save = 0; save < 3; ++save) current = saveAndOpen(current);
    EXPECT_EQ(current, tuningWith(position)) << position;
  }
  // A place no reading reports settles on a reported one next to it and stays there.
  for (int position : {3, 5}) {
    const TuningData settled = saveAndOpen(tuningWith(position));
    EXPECT_EQ(settled.sentenceList()[0].externalAudioList()[0].position(), 4) << position;
    EXPECT_EQ(saveAndOpen(settled), settled) << position;
  }
}

}  // namespace
}  // namespace tavrin
