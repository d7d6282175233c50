#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/app_error.h"
#include "core/json/int_to_str_converter.h"
#include "core/json/xml_list_converter.h"
#include "core/json/xml_to_json_converter.h"
#include "core/paths/file_path_manager.h"
#include "core/paths/path_list_to_json_converter.h"
#include "core/paths/path_to_json_converter.h"
#include "core/paths/user_data_path.h"

namespace tavrin {
namespace {

using json = nlohmann::ordered_json;

TEST(PathToJsonConverterTest, PathsAndTheirUriTexts) {
  struct Case {
    std::string path;
    std::string uri;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"/Users/a/project.vaxoeprojx", "file:///Users/a/project.vaxoeprojx"},
      {"/a b/c", "file:///a%20b/c"},
      {"/データ/声.vpcx", "file:///%E3%83%87%E3%83%BC%E3%82%BF/%E5%A3%B0.vpcx"},
      {"/x/100%#?.txt", "file:///x/100%25%23%3F.txt"},
      {"/", "file:///"},
      {"chars/c.vpcx", "chars/c.vpcx"},
      {"../up/it's (1).txt", "../up/it's%20(1).txt"},
      {"a:b/c", "a%3Ab/c"},  // would otherwise read as a scheme
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathToJsonConverter::toJson(c.path), c.uri) << c.path;
    EXPECT_EQ(PathToJsonConverter::fromJson(c.uri), c.path) << c.uri;
  }
}

TEST(PathToJsonConverterTest, UrisThatAreNotLocalFilesFail) {
  for (const std::string uri : {"http://example.com/a", "file://host/a", "file:///a?x=1", "file:///a#top",
                                "file:///a%2Fb", "file:///a%zz", "file:///a%4", "file:///a%00b"}) {
    EXPECT_THROW(PathToJsonConverter::fromJson(uri), ArgumentError) << uri;
  }
  EXPECT_EQ(PathToJsonConverter::fromJson("FILE:///a"), "/a");
}

TEST(PathListToJsonConverterTest, ElementByElementAndOnlyFromAnArray) {
  const std::vector<std::string> paths = {"/a b", "rel/x"};
  const json stored = PathListToJsonConverter::toJson(paths);
  EXPECT_EQ(stored.dump(), R"(["file:///a%20b","rel/x"])");
  EXPECT_EQ(PathListToJsonConverter::fromJson(stored), paths);
  EXPECT_THROW(PathListToJsonConverter::fromJson(json::object()), ArgumentError);
}

TEST(UserDataPathTest, StoredForm) {
  EXPECT_EQ(UserDataPath{}.toJson().dump(), "{}");
  EXPECT_EQ(UserDataPath::fromJson(json::object()), UserDataPath{});
  EXPECT_EQ(UserDataPath::fromJson(json::parse(R"({"path":null})")), UserDataPath{});
  EXPECT_EQ(UserDataPath::fromJson(nullptr), UserDataPath{});
  const UserDataPath spaced{"/my folder/x.png"};
  EXPECT_EQ(spaced.toJson().dump(), R"({"path":"file:///my%20folder/x.png"})");
  EXPECT_EQ(UserDataPath::fromJson(spaced.toJson()), spaced);
  EXPECT_EQ(spaced.withPath(std::nullopt), UserDataPath{});
}

TEST(FilePathManagerTest, ResolvesTheUserPathAgainstTheBase) {
  struct Case {
    std::string base;
    std::string user;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/p/project.vaxoeprojx", "chars/c.vpcx", "/p/chars/c.vpcx"},
      {"/p/q/project.vaxoeprojx", "../c.vpcx", "/p/c.vpcx"},
      {"/p/project.vaxoeprojx", "/abs/c.vpcx", "/abs/c.vpcx"},
      {"", "/abs/c.vpcx", "/abs/c.vpcx"},
      {"/p q/project.vaxoeprojx", "my chars/c.vpcx", "/p q/my chars/c.vpcx"},
      {"/p/project.vaxoeprojx", "", "/default/characters.vpcx"},
  };
  for (const auto& c : cases) {
    FilePathManager manager("/default/characters.vpcx", c.base, c.user);
    EXPECT_EQ(manager.path(), c.expected) << c.base << " + " << c.user;
    EXPECT_EQ(manager.userPath(), c.user);
  }
  EXPECT_EQ(FilePathManager("/d", "/p/x", "").absoluteUserPath(), "");
}

TEST(FilePathManagerTest, RelativeUserPathWithoutBaseFails) {
  FilePathManager manager("/default", "", "chars/c.vpcx");
  try {
    manager.path();
    FAIL();
  } catch (const AppError& e) {
    EXPECT_STREQ(e.what(), "絶対パスがありません。");
  }
}

TEST(XmlToJsonConverterTest, ParkerConvention) {
  struct Case {
    std::string xml;
    std::string json;
  };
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
  EXPECT_EQ(strings.fromJson(json::parse(R"({"string":"only"})")), std::vector<std::string>{"only"});
  EXPECT_TRUE(strings.fromJson(json::object()).empty());
  EXPECT_TRUE(strings.fromJson(json::parse(R"({"string":null})")).empty());
  EXPECT_TRUE(strings.fromJson(nullptr).empty());
  EXPECT_EQ(strings.toJson({"a", "b"}).dump(), R"({"string":["a","b"]})");
  const IntXmlListConverter ints;
  const auto parsed = XmlToJsonConverter::toJson("<l><int>3</int><int>-4</int></l>");
  EXPECT_EQ(ints.fromJson(parsed["l"]), (std::vector<std::int64_t>{3, -4}));
  EXPECT_EQ(ints.toJson({5}).dump(), R"({"int":["5"]})");
}

TEST(IntToStrConverterTest, DecimalTexts) {
  EXPECT_EQ(IntToStrConverter::toJson(-42), "-42");
  EXPECT_EQ(IntToStrConverter::fromJson("42"), 42);
  EXPECT_EQ(IntToStrConverter::fromJson("-7"), -7);
  for (const std::string bad : {"", "4x", "x", "1.5", "+"}) {
    EXPECT_THROW(IntToStrConverter::fromJson(bad), ArgumentError) << bad;
  }
}

}  // namespace
}  // namespace tavrin
