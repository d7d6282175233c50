#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tuning/accent_converter.h"

namespace tavrin {
namespace {

std::vector<std::string> textsOf(const std::vector<Mora>& moras) {
  std::vector<std::string> texts;
  for (const auto& mora : moras) texts.push_back(mora.mora());
  return texts;
}

struct YomiCase {
  const char* yomi;
  std::vector<std::string> moras;
};

class YomiToMoraListTest : public ::testing::TestWithParam<YomiCase> {};

TEST_P(YomiToMoraListTest, CutsTheReadingIntoKatakanaMoras) {
  const auto& param = GetParam();
  auto moras = AccentConverter::yomiToMoraList(param.yomi);
  ASSERT_TRUE(moras.has_value()) << param.yomi;
  EXPECT_EQ(textsOf(*moras), param.moras) << param.yomi;
  for (const auto& mora : *moras) {
    EXPECT_EQ(mora.devoice(), DevoiceTypeEnum::auto_);
    EXPECT_TRUE(mora.parameter().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, YomiToMoraListTest,
    ::testing::Values(YomiCase{" 　\t", {}}, YomiCase{"き ょ　う", {"キョ", "ウ"}},
                      YomiCase{"がっこう", {"ガ", "ッ", "コ", "ウ"}}, YomiCase{"ラーメン", {"ラ", "ー", "メ", "ン"}},
                      YomiCase{"トゥィ", {"トゥィ"}}, YomiCase{"トゥ", {"トゥ"}}, YomiCase{"ウァ", {"ウ", "ァ"}},
                      YomiCase{"カ゜", {"カ゜"}}, YomiCase{"ヂャ", {"ヂ", "ャ"}},
                      // The longest combination wins, then the walk carries on after it.
                      YomiCase{"ヴィェヴァ", {"ヴィェ", "ヴァ"}}, YomiCase{"ティェティ", {"ティェ", "ティ"}},
                      YomiCase{"しゃしゅしょ", {"シャ", "シュ", "ショ"}}, YomiCase{"ぁゃ", {"ァ", "ャ"}},
                      YomiCase{"ヴ", {"ヴ"}}));

TEST(YomiToMoraList, RejectsCharactersOutsideTheKanaAndALoneSemiVoicedMark) {
  for (const char* yomi : {"゜", "ア゜", "アa", "ア1", "ゔ", "ヵ", "ア・イ", "漢字", "\xff\xfe"}) {
    EXPECT_FALSE(AccentConverter::yomiToMoraList(yomi).has_value()) << yomi;
  }
}

struct PatternCase {
  std::vector<bool> pattern;
  AccentIndexes expected;
};

TEST(AccentPatternDataToAccentIndexes, OnlyTheFirstHighRunCounts) {
  const bool H = true;
  const bool L = false;
  const PatternCase cases[] = {
      {{L, H, H, L}, {2, 3}}, {{H, L, L}, {1, 1}}, {{L, H, H}, {2, 0}}, {{L, L, L}, {0, 0}},
      {{H, L, H}, {1, 1}},    {{}, {0, 0}},        {{H}, {1, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AccentConverter::accentPatternDataToAccentIndexes(c.pattern), c.expected);
  }
}

}  // namespace
}  // namespace tavrin
