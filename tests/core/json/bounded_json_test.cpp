/*
 * Checks the nesting limit that keeps deep documents from exhausting the stack, for JSON text and
 * for XML turned into JSON. firstTooDeep finds where a text passes a given limit. For a document
 * beyond maxDepth, parse throws and parseOrDiscarded returns a discarded value. The tests stand
 * just inside and just outside the limit, then far beyond it.
 */
#include "core/json/bounded_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/app_error.h"
#include "core/json/xml_to_json_converter.h"

namespace tavrin {
namespace {

// An array nested `depth` levels deep under the key "a", followed by another key: the shape that
// made the JSON library copy the deep value recursively and overflow the stack.
std::string deepDocument(std::size_t depth) {
  // The outer object is a level too, so the document is depth + 1 levels deep: depth 2 gives
  // {"a":[[]],"b":1}, which has three.
  return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + ",\"b\":1}";
}

TEST(BoundedJsonTest, CountsOnlyBracketsOutsideStrings) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t limit;
    // Offset of the bracket that opens level limit + 1, or npos when no bracket does.
    std::size_t firstTooDeep;
  };
  // Offsets count from 0. In {"a":[[1]]} the brace is level 1 and the brackets at 5 and 6 are
  // levels 2 and 3, so limit 2 is passed at 6. Closing brackets without a partner must not upset
  // the count, even at limit 0.
  const Case cases[] = {
      {"flat", R"({"a":1,"b":[1,2]})", 2, std::string::npos},
      {"one level too deep", R"({"a":[[1]]})", 2, 6},
      {"brackets in a string", R"({"a":"[[[[{{{{"})", 1, std::string::npos},
      {"escaped quote keeps the string open", R"({"a":"\"[[[["})", 1, std::string::npos},
      {"escaped backslash ends before the quote", R"({"a":"\\","b":[[1]]})", 2, 15},
      {"closing brackets alone", "]]]]}}}", 0, std::string::npos},
      {"siblings do not add up", "[[],[],[],[]]", 2, std::string::npos},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BoundedJson::firstTooDeep(c.text, c.limit), c.firstTooDeep);
  }
}

TEST(BoundedJsonTest, ParsesWithinTheBoundAndRefusesBeyondIt) {
  // With the outer object this is exactly maxDepth levels, the deepest document still accepted;
  // the one below has a single level more.
  const auto within = deepDocument(BoundedJson::maxDepth - 1);
  EXPECT_EQ(BoundedJson::parse(within)["b"], 1);
  EXPECT_FALSE(BoundedJson::parseOrDiscarded(within).is_discarded());

  const auto beyond = deepDocument(BoundedJson::maxDepth);
  EXPECT_THROW(BoundedJson::parse(beyond), nlohmann::json::parse_error);
  EXPECT_TRUE(BoundedJson::parseOrDiscarded(beyond).is_discarded());
}

// Guards the stack overflow that killed the process on a document nested 50,000 levels deep.
TEST(BoundedJsonTest, VeryDeepDocumentIsAnErrorNotACrash) {
  const auto deep = deepDocument(50000);
  EXPECT_THROW(BoundedJson::parse(deep), nlohmann::json::parse_error);
  EXPECT_TRUE(BoundedJson::parseOrDiscarded(deep).is_discarded());
  // Broken syntax throws the same type as excess depth, so one handler covers both.
  EXPECT_THROW(BoundedJson::parse("{\"a\":"), nlohmann::json::parse_error);
}

TEST(XmlToJsonConverterTest, VeryDeepDocumentIsRefused) {
  std::string xml;
  for (int i = 0; i < 50000; ++i) xml += "<a>";
  for (int i = 0; i < 50000; ++i) xml += "</a>";
  EXPECT_THROW(XmlToJsonConverter::toJson(xml), ArgumentError);

  std::string shallow = "<r>";
  // With r this makes maxDepth - 1 nested elements. Each becomes the key of one object and the
  // innermost holds text, so the JSON stays one level inside the limit.
  for (std::size_t i = 0; i < BoundedJson::maxDepth - 2; ++i) shallow += "<a>";
  shallow += "x";
  for (std::size_t i = 0; i < BoundedJson::maxDepth - 2; ++i) shallow += "</a>";
  shallow += "</r>";
  EXPECT_NO_THROW(XmlToJsonConverter::toJson(shallow));
}

}  // namespace
}  // namespace tavrin
