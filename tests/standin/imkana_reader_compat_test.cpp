// The editor's intermediate-language reader takes every analysis of the stand-in engine without
// error: no revert tags, no level= attributes, phrases, pauses and tags where it looks for them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/interlanguage/tuning_data_from_json_converter.h"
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

TEST_P(ImKanaReaderCompatTest, AnalysisReadsIntoTuningData) {
  auto document = compile(GetParam().text);
  const size_t sentences = document["body"]["sentences"].size();
  const TuningData tuning = TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{});
  ASSERT_EQ(tuning.sentenceList().size(), sentences);
  size_t phrases = 0;
  for (size_t i = 0; i < sentences; ++i) phrases += tuning.sentenceList().at(i).accentList().size();
  EXPECT_GT(phrases, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sentences, ImKanaReaderCompatTest, ::testing::ValuesIn(readingCases()));

}  // namespace
}  // namespace tavrin::test
