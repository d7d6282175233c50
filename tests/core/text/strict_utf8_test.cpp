#include "core/text/strict_utf8.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  bool wellFormed;
};

class StrictUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(StrictUtf8, AcceptsOnlyWellFormedUtf8) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(decodeStrictUtf8(c.bytes).has_value(), c.wellFormed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrictUtf8,
    testing::Values(Utf8Case{"Empty", "", true}, Utf8Case{"Ascii", "<a>1</a>", true},
                    Utf8Case{"Japanese", "お知らせ", true}, Utf8Case{"FourByte", "\xF0\x9F\x93\xA2", true},
                    Utf8Case{"StrayContinuation", "a\x80", false}, Utf8Case{"InvalidByte", "\xFF", false},
                    Utf8Case{"Truncated", "\xE3\x81", false}, Utf8Case{"OverlongSlash", "\xC0\xAF", false},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", false}, Utf8Case{"AboveUnicode", "\xF4\x90\x80\x80", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin
