// The editor's intermediate-language reader takes every analysis of the stand-in engine without
// error: no revert tags, no level= attributes, phrases, pauses and tags where it looks for them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/interlanguage/internal/tuning_data_direct_reader.h"
#include "engine/interlanguage/tuning_data_from_json_converter.h"
#include "engine/interlanguage/tuning_data_to_json_converter.h"
#include "engine_fixture.h"
#include "reading_cases.h"

namespace tavrin::test {
namespace {

class ImKanaReaderCompatTest : public EngineFixture, public ::testing::WithParamInterface<ReadingCase> {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    useLanguage();
  }
};

TuningData readByTree(const std::string& text) {
  auto document = nlohmann::ordered_json::parse(text);
  return TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{});
}

// Every kind of tuning on an analysis: sentence start and end silences, pauses of any length,
// volume, speed, pitch, emphasis and style weights on moras, and an insertion.
TuningData withEveryTuning(const TuningData& analysed) {
  std::vector<Sentence> sentences;
  int count = 0;
  for (const Sentence& sentence : analysed.sentenceList()) {
    std::vector<AccentPhrase> phrases;
    for (std::size_t k = 0; k < sentence.accentList().size(); ++k) {
      const AccentPhrase& phrase = sentence.accentList()[k];
      std::vector<Mora> moras;
      for (const Mora& mora : phrase.moraList()) {
        StyleWeightMap styles;
        styles.set("soft", (count % 5) / 4.0);
        styles.set("喜び", 0.25);
        const double value = 0.5 + (count++ % 7) * 0.25;
        moras.push_back(mora.withParameter(MoraParameter(value, 2.0 - value / 2, value, count % 3 ? 1.5 : 0.0,
                                                         count % 4 ? styles : StyleWeightMap{})));
      }
      const bool last = k + 1 == sentence.accentList().size();
      phrases.push_back(
          phrase.withMoraList(std::move(moras))
              .withPause(last ? phrase.pause() : Pause(PauseTypeEnum::any, 150 + 10 * static_cast<int>(k))));
    }
    sentences.push_back(Sentence(Bos(sentence.bos().bosType(), 200), sentence.eos().withMsec(400),
                                 sentence.initialEos(), std::move(phrases), {ExternalAudio(0, {"chime"})}));
  }
  return TuningData(std::move(sentences));
}

TEST_P(ImKanaReaderCompatTest, AnalysisReadsIntoTuningData) {
  auto document = compile(GetParam().text);
  const size_t sentences = document["body"]["sentences"].size();
  const TuningData tuning = TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{});
  ASSERT_EQ(tuning.sentenceList().size(), sentences);
  size_t phrases = 0;
  for (size_t i = 0; i < sentences; ++i) phrases += tuning.sentenceList().at(i).accentList().size();
  EXPECT_GT(phrases, 0u);
}

// Opening a project reads its texts without a JSON tree: the analyses, and the same analyses with
// every kind of tuning written back, must all be taken that way and read as the converter reads them.
TEST_P(ImKanaReaderCompatTest, DirectReaderTakesTheAnalysisAndItsTunings) {
  const std::string analysis = compile(GetParam().text).dump();
  const auto direct = TuningDataDirectReader::read(analysis);
  ASSERT_TRUE(direct) << analysis;
  EXPECT_EQ(*direct, readByTree(analysis));

  const std::string tuned = TuningDataToJsonConverter().toJson(withEveryTuning(*direct)).dump();
  const auto directTuned = TuningDataDirectReader::read(tuned);
  ASSERT_TRUE(directTuned) << tuned;
  EXPECT_EQ(*directTuned, readByTree(tuned));
}

INSTANTIATE_TEST_SUITE_P(Sentences, ImKanaReaderCompatTest, ::testing::ValuesIn(readingCases()));

}  // namespace
}  // namespace tavrin::test
