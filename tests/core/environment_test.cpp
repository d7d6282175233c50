#include "core/environment.h"

#include <gtest/gtest.h>

#include "core/app_error.h"

namespace tavrin {
namespace {

struct UserDicCase {
  std::string text;
  bool enabled;
  std::string fileName;
  std::vector<std::string> extensions;
  std::string version;
  std::vector<std::string> supported;
};

class UserDicConfigTest : public ::testing::TestWithParam<UserDicCase> {};

TEST_P(UserDicConfigTest, ParsesTheConfigurationString) {
  const auto& c = GetParam();
  const auto config = EnvironmentUserDicConfig::fromString(c.text);
  EXPECT_EQ(config.enabled(), c.enabled);
  EXPECT_EQ(config.storedDefaultFileName(), c.fileName);
  EXPECT_EQ(config.version(), c.version);
  EXPECT_EQ(config.supportedVersionList(), c.supported);
  if (c.enabled) {
    EXPECT_EQ(config.defaultFileName(), c.fileName);
    EXPECT_EQ(config.extensionList(), c.extensions);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UserDicConfigTest,
    ::testing::Values(UserDicCase{"user.wdic:wdic", true, "user.wdic", {"wdic"}, "", {}},
                      UserDicCase{"user.wdic", true, "user.wdic", {"wdic"}, "", {}},
                      UserDicCase{"archive.tar.gz", true, "archive.tar.gz", {"gz"}, "", {}},
                      UserDicCase{"noextension", true, "noextension", {"noextension"}, "", {}},
                      UserDicCase{
                          "m.json:x,y:1.0.0:>=1.0.0 <2.0.0", true, "m.json", {"x", "y"}, "1.0.0", {">=1.0.0 <2.0.0"}},
                      UserDicCase{"m.json:x:2.0.0:^1.0.0,^2.0.0", true, "m.json", {"x"}, "2.0.0", {"^1.0.0", "^2.0.0"}},
                      UserDicCase{"", false, "", {}, "", {}}));

TEST(EnvironmentUserDicConfigTest, FailuresCarryTheSystemMessages) {
  try {
    EnvironmentUserDicConfig::fromString("a:b:c:d:e");
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "a:b:c:d:eの指定値が不正です。");
  }
  const auto off = EnvironmentUserDicConfig::fromString("");
  try {
    off.defaultFileName();
    FAIL();
  } catch (const UnsupportedError& e) {
    EXPECT_STREQ(e.what(), "非サポートのユーザー辞書です。");
  }
  EXPECT_THROW(off.extensionList(), UnsupportedError);
  try {
    Environment::wdic().isSupportedVersion("1.0");
    FAIL();
  } catch (const UnsupportedError& e) {
    EXPECT_STREQ(e.what(), "非サポートです。");
  }
}

TEST(EnvironmentUserDicConfigTest, SupportedVersionIsPaddedBeforeTheConstraintsAreApplied) {
  const auto config = EnvironmentUserDicConfig::fromString("m.json:x,y:1.0.0:>=1.0.0 <2.0.0");
  EXPECT_TRUE(config.isSupportedVersion("1.5"));
  EXPECT_TRUE(config.isSupportedVersion("1"));
  EXPECT_FALSE(config.isSupportedVersion("2"));
  EXPECT_FALSE(config.isSupportedVersion("0.9.9"));
}

TEST(EnvironmentProjectFileConfigTest, OnePartOnly) {
  EXPECT_EQ(EnvironmentProjectFileConfig::fromString("vaxoeprojx").extension(), "vaxoeprojx");
  try {
    EnvironmentProjectFileConfig::fromString("vaxoeprojx:x");
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "vaxoeprojx:xの指定値が不正です。");
  }
}

TEST(EnvironmentTest, ThisBuildsConfiguration) {
  EXPECT_EQ(Environment::appType(), AppType::tavrin);
  EXPECT_EQ(AppTypeFunc::toString(Environment::appType()), "AppType.tavrin");
  EXPECT_THROW(AppTypeFunc::byName("editor"), ArgumentError);
  EXPECT_EQ(Environment::wdic().defaultFileName(), "user.wdic");
  EXPECT_EQ(Environment::pdic().extensionList(), std::vector<std::string>{"pdic"});
  EXPECT_EQ(Environment::sdic().defaultFileName(), "user.sdic");
  EXPECT_FALSE(Environment::masterWdic().enabled());
  EXPECT_FALSE(Environment::tuningAssets().enabled());
  EXPECT_EQ(Environment::projectFileConfig().extension(), "vaxoeprojx");
  EXPECT_EQ(Environment::appDirs(), std::filesystem::path("Vaxo/TAVRIN Editor/2.0"));
}

}  // namespace
}  // namespace tavrin
