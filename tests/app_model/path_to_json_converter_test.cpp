#include "app_model/settings/interim/path_to_json_converter.h"

#include <gtest/gtest.h>

#include "app_model/settings/interim/user_data_path.h"

namespace tavrin::interim {
namespace {

TEST(PathToJsonConverterTest, PathsRoundTripThroughTheirUriText) {
  struct Case {
    std::filesystem::path path;
    std::string uri;
  } cases[] = {
      {"", ""},
      {"/home/user/a b.wdic", "file:///home/user/a%20b.wdic"},
      {"/home/user/出力/", "file:///home/user/%E5%87%BA%E5%8A%9B/"},
      {"dic/user.sdic", "dic/user.sdic"},
      {"c:d/e", "c%3Ad/e"},  // a relative path must not read back as a scheme
      {"/odd/100%#?.txt", "file:///odd/100%25%23%3F.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathToJsonConverter::toJson(c.path), c.uri) << c.path;
    EXPECT_EQ(PathToJsonConverter::fromJson(c.uri), c.path) << c.uri;
  }
  EXPECT_EQ(PathToJsonConverter::fromJson("file://localhost/a"), "/a");
  EXPECT_EQ(PathToJsonConverter::fromJson("FILE:/a"), "/a");
}

TEST(PathToJsonConverterTest, TextNamingNoLocalFileIsRejected) {
  for (const char* text : {"http://host/a", "file://host/a", "file:///a?x=1", "file:///a#top", "a b", "%zz",
                           "file:///a%00b", "1abc:/x", "file://"}) {
    EXPECT_THROW(PathToJsonConverter::fromJson(text), std::invalid_argument) << text;
  }
}

TEST(PathToJsonConverterTest, UserDataPathWritesNoKeyWithoutPath) {
  EXPECT_EQ(UserDataPath{}.toJson().dump(), "{}");
  EXPECT_EQ(UserDataPath{"/a b"}.toJson().dump(), R"({"path":"file:///a%20b"})");
  EXPECT_EQ(UserDataPath::fromJson(nlohmann::ordered_json::parse(R"({"path":"file:///a%20b"})")), UserDataPath{"/a b"});
}

}  // namespace
}  // namespace tavrin::interim
