#include "core/record/record_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "core/json/json_field_error.h"
#include "core/record/enum_info.h"
#include "core/record/record_func.h"
#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

enum class SampleShade { light, darkGrey };

template <>
struct EnumInfo<SampleShade> {
  static constexpr std::string_view typeName = "SampleShade";
  static constexpr std::array<EnumEntry<SampleShade>, 2> entries{{
      {SampleShade::light, "light", "light"},
      {SampleShade::darkGrey, "darkGrey", "dark_grey"},
  }};
};

namespace {

using Json = nlohmann::ordered_json;

struct SampleInner {
  static constexpr std::string_view typeName = "SampleInner";
  int count = 3;

  static constexpr auto fields() { return std::tuple{field("count", &SampleInner::count)}; }
  static SampleInner fromJson(const Json& json) { return RecordJson::read<SampleInner>(json); }
  Json toJson() const { return RecordJson::write(*this); }
  std::string toString() const { return RecordText::text(*this); }
  bool operator==(const SampleInner&) const = default;
};

// One field of each kind the codecs know, two with limits and one held in memory only.
struct Sample {
  static constexpr std::string_view typeName = "Sample";
  bool enabled = true;
  int latency = 100;
  double volume = 1.0;
  std::optional<double> x;
  std::string name = "不明";
  SampleShade shade = SampleShade::light;
  std::filesystem::path folder;
  SampleInner inner;
  int undoCount = 20;

  static constexpr auto fields() {
    return std::tuple{
        field("enabled", &Sample::enabled),
        field("latency", &Sample::latency).within(1, 5000),
        field("volume", &Sample::volume).within(0.0, 8.0, 2),
        field("x", &Sample::x),
        field("name", &Sample::name),
        field("shade", &Sample::shade),
        field("folder", &Sample::folder),
        field("inner", &Sample::inner),
        memoryField("undoCount", &Sample::undoCount),
    };
  }
  bool operator==(const Sample&) const = default;
};

Sample read(const char* text) { return RecordJson::read<Sample>(Json::parse(text)); }

TEST(RecordFieldTest, EveryStoredFieldRoundTripsInListOrderWithItsJsonKind) {
  Sample sample;
  sample.enabled = false;
  sample.latency = 250;
  sample.volume = 2.0;
  sample.x = 10.0;
  sample.name = "USB \"Line\"";
  sample.shade = SampleShade::darkGrey;
  sample.folder = "/home/user/a b";
  sample.inner.count = 7;

  const std::string bytes = RecordJson::write(sample).dump();
  // Reals keep their decimal point, enums their stored text; the memory-only field is left out.
  EXPECT_EQ(bytes, R"({"enabled":false,"latency":250,"volume":2.0,"x":10.0,"name":"USB \"Line\"","shade":"dark_grey",)"
                   R"("folder":"file:///home/user/a%20b","inner":{"count":7}})");
  EXPECT_EQ(read(bytes.c_str()), sample);
  EXPECT_EQ(RecordJson::write(Sample{}).dump(),
            R"({"enabled":true,"latency":100,"volume":1.0,"x":null,"name":"不明","shade":"light","folder":"",)"
            R"("inner":{"count":3}})");
}

TEST(RecordFieldTest, AbsentNullUnknownAndMemoryOnlyKeysGiveTheDefaults) {
  const char* cases[] = {
      "{}",
      R"({"enabled":null,"latency":null,"volume":null,"x":null,"name":null,"shade":null,"folder":null,"inner":null})",
      R"({"inner":{},"future":[1,2]})",
      R"({"shade":"Dark_Grey"})",  // only the exact text reads as the value
      R"({"shade":1})",
      R"({"undoCount":5})",
  };
  for (const char* text : cases) {
    EXPECT_EQ(read(text), Sample{}) << text;
  }
}

TEST(RecordFieldTest, ValueOfTheWrongJsonTypeFailsNamingTheKey) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"enabled":"true"})", R"("enabled" must be true or false)"},
      {R"({"latency":100.0})", R"("latency" must be an integer)"},
      {R"({"latency":3000000000})", R"("latency" must be an integer within the range of int)"},
      {R"({"volume":"1.0"})", R"("volume" must be a number)"},
      {R"({"x":"10"})", R"("x" must be a number or null)"},
      {R"({"name":5})", R"("name" must be a text)"},
      {R"({"folder":7})", R"("folder" must be a text)"},
      {R"({"inner":[]})", R"("inner" must be an object)"},
      {R"({"inner":{"count":1.5}})", R"("count" must be an integer)"},
      {R"([])", "Sample must be a JSON object"},
  };
  for (const auto& c : cases) {
    try {
      read(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonFieldError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(RecordFieldTest, ClampKeepsAValueWithinTheEditorsLimits) {
  constexpr auto latency = RecordFunc::fieldOf<&Sample::latency>();
  constexpr auto volume = RecordFunc::fieldOf<&Sample::volume>();
  const std::pair<int, int> integers[] = {{0, 1}, {1, 1}, {250, 250}, {5000, 5000}, {9000, 5000}, {-7, 1}};
  for (const auto& [given, kept] : integers) {
    EXPECT_EQ(latency.clamp(given), kept) << given;
  }
  const std::pair<double, double> reals[] = {
      {-0.5, 0.0},
      {8.5, 8.0},
      {1.234, 1.23},
      {2.999, 3.0},
      {8.0, 8.0},
      {0.0, 0.0},
      {std::numeric_limits<double>::quiet_NaN(), 0.0},
      {std::numeric_limits<double>::infinity(), 8.0},
  };
  for (const auto& [given, kept] : reals) {
    EXPECT_EQ(volume.clamp(given), kept) << given;
  }
  // A field without limits takes any value.
  EXPECT_EQ(RecordFunc::fieldOf<&SampleInner::count>().clamp(-9), -9);
}

// What an editor binding needs of one field: its key, its value, a record with it replaced, limits.
TEST(RecordFieldTest, FieldOfGivesABindingEverythingForOneField) {
  constexpr auto latency = RecordFunc::fieldOf<&Sample::latency>();
  static_assert(latency.key == "latency");
  ASSERT_TRUE(latency.limits.has_value());
  EXPECT_EQ(latency.limits->min, 1);
  EXPECT_EQ(latency.limits->max, 5000);

  const Sample before;
  const Sample after = latency.with(before, latency.clamp(9000));
  EXPECT_EQ(latency.get(after), 5000);
  EXPECT_EQ(after, RecordFunc::with(before, &Sample::latency, 5000));
  EXPECT_EQ(before.latency, 100);  // records are values: the first one is unchanged

  static_assert(RecordFunc::fieldOf<&Sample::undoCount>().key == "undoCount");
  static_assert(!decltype(RecordFunc::fieldOf<&Sample::undoCount>())::stored);
}

TEST(RecordFieldTest, WithReplacesOneMemberOrOneMemberOfANestedRecord) {
  const Sample sample = RecordFunc::with(Sample{}, &Sample::name, "ひかり");
  EXPECT_EQ(sample.name, "ひかり");

  const Sample nested = RecordFunc::with(sample, &Sample::inner, &SampleInner::count, 9);
  EXPECT_EQ(nested.inner.count, 9);
  EXPECT_EQ(nested.name, "ひかり");
  EXPECT_EQ(RecordFunc::with(nested, &Sample::inner, &SampleInner::count, 3), sample);
}

TEST(RecordFieldTest, TextFormListsEveryFieldMemoryOnlyIncluded) {
  Sample sample;
  sample.volume = 1e21;
  EXPECT_EQ(RecordText::text(sample),
            "Sample(enabled: true, latency: 100, volume: 1e+21, x: null, name: 不明, shade: SampleShade.light, "
            "folder: , inner: SampleInner(count: 3), undoCount: 20)");
  EXPECT_EQ(FieldCodec<double>::text(1.0), "1.0");
  EXPECT_EQ(FieldCodec<double>::text(0.24), "0.24");
}

}  // namespace
}  // namespace tavrin
