#include "talker_config.h"

#include <gtest/gtest.h>

#include "support/decimal_comma_locale.h"

namespace standin {
namespace {

// Guards the fault where style weights were read with strtod, which under a German locale refused
// "a:0.5" (and would have taken "a:0,5" apart at its comma).
TEST(TalkerConfigTest, StyleWeightsReadWithAPointUnderADecimalCommaLocale) {
  tavrin::test::DecimalCommaLocale locale;
  if (!locale.active()) GTEST_SKIP() << "No locale with a decimal comma is installed";
  const struct {
    const char* text;
    std::optional<std::vector<StyleWeight>> weights;
  } cases[] = {
      {"a:0.50", std::vector<StyleWeight>{{"a", 0.5}}},
      {"a:0.50,b:1.25,", std::vector<StyleWeight>{{"a", 0.5}, {"b", 1.25}}},
      {"a: +2", std::vector<StyleWeight>{{"a", 2.0}}},
      {"a:1e400", std::nullopt},
      {"a:inf", std::nullopt},
      {"a:0.5x", std::nullopt},
      {"a:", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TalkerConfigFunc::parseStyleColor(c.text), c.weights) << c.text;
}

}  // namespace
}  // namespace standin
