// The project writer's string form must be byte for byte what the JSON library writes, also for the
// texts its fast path hands back to the library (control characters, broken or overlong UTF-8).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include <limits>

#include "project/internal/compact_json_text.h"
#include "project/internal/tuning_json_text.h"

namespace tavrin {
namespace {

struct StringCase {
  const char* name;
  std::string text;
};

void PrintTo(const StringCase& c, std::ostream* out) { *out << c.name; }

class CompactJsonStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(CompactJsonStringTest, WritesWhatTheLibraryWrites) {
  const std::string& text = GetParam().text;
  std::string out = "[";  // appended, not assigned
  CompactJsonText::appendString(out, text);
  EXPECT_EQ(out,
            "[" + nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

INSTANTIATE_TEST_SUITE_P(
    Strings, CompactJsonStringTest,
    ::testing::Values(StringCase{"empty", ""}, StringCase{"ascii", "plain text 123"},
                      StringCase{"quote_and_backslash", R"(a"b\c"")"}, StringCase{"escaped_json", R"({"k":"v\"x"})"},
                      StringCase{"japanese", "今日は「晴れ」です。"}, StringCase{"four_bytes", "\xF0\x9F\x98\x80!"},
                      StringCase{"highest", "\xF4\x8F\xBF\xBF"}, StringCase{"delete_kept", "a\x7F"},
                      StringCase{"controls", std::string("tab\tline\nnul\0one\x01", 18)},
                      StringCase{"lone_continuation", "a\x80z"}, StringCase{"cut_sequence", "\xE3\x81"},
                      StringCase{"cut_then_text", "\xE3\x81xyz"}, StringCase{"overlong", "\xC0\xAF"},
                      StringCase{"overlong_three", "\xE0\x80\xAF"}, StringCase{"surrogate", "\xED\xA0\x80"},
                      StringCase{"above_range", "\xF4\x90\x80\x80"}, StringCase{"invalid_lead", "\xFF\xFE"},
                      StringCase{"broken_after_quote", "\"\xFF\""}),
    [](const auto& info) { return std::string(info.param.name); });

std::string libraryDump(const nlohmann::ordered_json& value) {
  std::string out;
  CompactJsonText::appendValue(out, value);
  return out;
}

TEST(CompactJsonNumberTest, WritesWhatTheLibraryWrites) {
  const double numbers[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.1,
                            1.5,
                            1e-7,
                            123456789.0,
                            1e21,
                            1e22,
                            2.5e-300,
                            1.0 / 3.0,
                            5e-324,
                            1.7976931348623157e308,
                            -12.25,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
  for (const double number : numbers) {
    std::string out = "[";
    CompactJsonText::appendNumber(out, number);
    EXPECT_EQ(out, "[" + libraryDump(nlohmann::ordered_json(number))) << number;
  }
}

// Stored tunings are written straight to text; every form the tree would have taken must stay.
TEST(TuningJsonTextTest, WritesWhatTheLibraryWritesForTheTuningTree) {
  const MoraParameter noValues;
  const MoraParameter allValues(0.5, -0.0, 1e-7, 2.0, StyleWeightMap{{"happy", 0.25}, {"sad", std::nullopt}});
  const MoraParameter someValues(std::nullopt, 1.0, std::nullopt, std::nullopt,
                                 StyleWeightMap{{"\xFF\"odd", 1.0 / 3.0}});
  const AccentPhrase first(
      {Mora("キョ", DevoiceTypeEnum::auto_, allValues), Mora("ウ", DevoiceTypeEnum::auto_, noValues)}, 1, 2);
  const AccentPhrase second({Mora("\x01\"", DevoiceTypeEnum::auto_, someValues)}, 0, 0);
  const Sentence sentence(Bos(), Eos(), std::nullopt, {first, second});
  const SerifSliderParameter slider(
      1.0, 0.0, -0.5, 1e21, SerifStyleMap{{"happy", SerifStyle("Happy", 0.2)}, {"x\ny", SerifStyle("\xE3", 0.0)}});
  const TuningForOutput cases[] = {
      TuningForOutput{},
      TuningForOutput{slider, TuningData()},
      TuningForOutput{slider, TuningData({sentence, Sentence(Bos(), Eos(), std::nullopt, {})})},
  };
  for (const auto& tuning : cases) {
    std::string out = "[";
    TuningJsonText::append(out, tuning);
    EXPECT_EQ(out, "[" + libraryDump(tuning.toJson()));
  }
}

}  // namespace
}  // namespace tavrin
