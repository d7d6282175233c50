/*
 * Checks the way from XML to typed lists by means of JSON. XmlToJsonConverter turns elements into
 * keys and their text into strings, and a list converter then reads the items under the key of its
 * type, "string" or "int". Absent or null items give an empty list, whereas malformed XML and bad
 * numbers throw ArgumentError.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/app_error.h"
#include "core/json/int_to_str_converter.h"
#include "core/json/xml_list_converter.h"
#include "core/json/xml_to_json_converter.h"

namespace tavrin {
namespace {

using json = nlohmann::ordered_json;

TEST(XmlToJsonConverterTest, ParkerConvention) {
  struct Case {
    std::string xml;
    std::string json;
  };
  // Attributes and the white space between elements are dropped, and an element without content
  // becomes null. Repeated names are gathered into one array at the place of the first, even with
  // another element between them.
  const std::vector<Case> cases = {
      {"<info><name>Aoi</name></info>", R"({"info":{"name":"Aoi"}})"},
      {"<info>\n  <name lang=\"ja\">Aoi</name>\n  <empty/>\n  <blank></blank>\n</info>",
       R"({"info":{"name":"Aoi","empty":null,"blank":null}})"},
      {"<list><string>a</string><other>x</other><string>b</string><string>c</string></list>",
       R"({"list":{"string":["a","b","c"],"other":"x"}})"},
      {"<list><item><k>1</k></item><item/></list>", R"({"list":{"item":[{"k":"1"},null]}})"},
      {"<v>12</v>", R"({"v":"12"})"},
      {"<t><![CDATA[a<b]]></t>", R"({"t":"a<b"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlToJsonConverter::toJsonWithStr(c.xml), c.json) << c.xml;
  EXPECT_THROW(XmlToJsonConverter::toJsonWithStr("<open>"), ArgumentError);
  EXPECT_THROW(XmlToJsonConverter::toJsonWithStr("not xml"), ArgumentError);
}

TEST(XmlListConverterTest, ReadsOneOrManyItemsAndWritesAnArray) {
  const StringXmlListConverter strings;
  EXPECT_EQ(strings.fromJson(json::parse(R"({"string":["a","b"]})")), (std::vector<std::string>{"a", "b"}));
  // XML cannot mark a list of one, so a single item arrives as a bare value and not as an array.
  EXPECT_EQ(strings.fromJson(json::parse(R"({"string":"only"})")), std::vector<std::string>{"only"});
  EXPECT_TRUE(strings.fromJson(json::object()).empty());
  // This is what a lone empty item converts to; it counts as no item, not as one empty string.
  EXPECT_TRUE(strings.fromJson(json::parse(R"({"string":null})")).empty());
  EXPECT_TRUE(strings.fromJson(nullptr).empty());
  EXPECT_EQ(strings.toJson({"a", "b"}).dump(), R"({"string":["a","b"]})");
  const IntXmlListConverter ints;
  const auto parsed = XmlToJsonConverter::toJson("<l><int>3</int><int>-4</int></l>");
  // The conversion leaves the numbers as the texts "3" and "-4"; the list converter parses them,
  // and writes texts again below.
  EXPECT_EQ(ints.fromJson(parsed["l"]), (std::vector<std::int64_t>{3, -4}));
  EXPECT_EQ(ints.toJson({5}).dump(), R"({"int":["5"]})");
}

TEST(IntToStrConverterTest, DecimalTexts) {
  EXPECT_EQ(IntToStrConverter::toJson(-42), "-42");
  EXPECT_EQ(IntToStrConverter::fromJson("42"), 42);
  EXPECT_EQ(IntToStrConverter::fromJson("-7"), -7);
  // The whole text must be a number: "4x" is not read as 4, and a sign needs digits after it.
  for (const std::string bad : {"", "4x", "x", "1.5", "+"}) {
    EXPECT_THROW(IntToStrConverter::fromJson(bad), ArgumentError) << bad;
  }
}

}  // namespace
}  // namespace tavrin
