// The project writer's string form must be byte for byte what the JSON library writes, also for the
// texts its fast path hands back to the library (control characters, broken or overlong UTF-8).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "project/internal/compact_json_text.h"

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

}  // namespace
}  // namespace tavrin
