#include "illust/illust_package.h"

#include <gtest/gtest.h>

#include "illust/zip_fixture.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::ZipFixture;
using Entries = std::vector<ZipFixture::Entry>;

const std::string kMissing = "・必要なファイルが不足しています: ";
const std::string kReadme =
    "・readme.txt の読み込みに失敗しました（テキストファイルの文字エンコードがUTF-8ではない可能性があります）";
const std::string kBgColor = "・bgcolor.txt のフォーマットが正しくありません";
const std::string kShiftJis = "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd";  // "こんにちは"

Entries without(Entries entries, const std::string& name) {
  std::erase_if(entries, [&](const auto& entry) { return entry.name == name; });
  return entries;
}

Entries with(Entries entries, const Entries& more) {
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

std::string styleLines(const std::string& style, const std::vector<std::string>& found) {
  std::string lines;
  for (const char* eyes : {"/OpenEyes/1_1_", "/CloseEyes/1_0_"}) {
    for (const char mouth : std::string("012345")) {
      const std::string name = style + eyes + mouth + "_" + style + ".png";
      if (std::find(found.begin(), found.end(), name) == found.end()) lines += kMissing + name + "\n";
    }
  }
  return lines;
}

struct ValidationCase {
  const char* label;
  Entries entries;
  std::optional<std::string> message;
};

class ValidationTest : public testing::TestWithParam<ValidationCase> {};

TEST_P(ValidationTest, MessageSaysWhatIsWrong) {
  TempDir dir;
  const fs::path path = dir / "pack.zip";
  ZipFixture::write(path, GetParam().entries);
  EXPECT_EQ(IllustPackage(path.string()).validateIllustPackage(), GetParam().message);
}

const Entries kValid = ZipFixture::validPackage();

INSTANTIATE_TEST_SUITE_P(
    Packages, ValidationTest,
    testing::Values(
        ValidationCase{"TopLevel", kValid, std::nullopt},
        ValidationCase{"InsideAnyTopFolder", ZipFixture::validPackage("何でも"), std::nullopt},
        ValidationCase{"IconInsideN", with(without(kValid, "icon.png"), {{"N/icon.png", "i"}}), std::nullopt},
        ValidationCase{"IconTooDeep", with(without(kValid, "icon.png"), {{"a/b/icon.png", "i"}}),
                       kMissing + "icon.png\n"},
        ValidationCase{
            "MissingIconAndTwoPictures",
            without(without(without(kValid, "icon.png"), "N/OpenEyes/1_1_3.png"), "N/CloseEyes/1_0_0.png"),
            kMissing + "icon.png\n" + kMissing + "N/OpenEyes/1_1_3.png\n" + kMissing + "N/CloseEyes/1_0_0.png\n"},
        ValidationCase{"NamesAreCaseSensitive",
                       with(without(kValid, "N/OpenEyes/1_1_5.png"), {{"N/openeyes/1_1_5.png", ""}}),
                       kMissing + "N/OpenEyes/1_1_5.png\n"},
        ValidationCase{"StyleWithOnePicture", with(kValid, {{"A/OpenEyes/1_1_0_A.png", ""}}),
                       styleLines("A", {"A/OpenEyes/1_1_0_A.png"})},
        ValidationCase{"StylesInOrderOfFirstAppearance",
                       with(kValid, {{"top/Z/OpenEyes/x.png", ""}, {"B/CloseEyes/1_0_2_B.png", ""}}),
                       styleLines("Z", {}) + styleLines("B", {"B/CloseEyes/1_0_2_B.png"})},
        ValidationCase{"NoStyleFolders",
                       with(kValid, {{"AB/OpenEyes/1_1_0.png", ""}, {"a/OpenEyes/1_1_0.png", ""}, {"N/x/y.png", ""}}),
                       std::nullopt},
        ValidationCase{"ReadmeNotUtf8", with(kValid, {{"readme.txt", kShiftJis}}), kReadme},
        ValidationCase{"ReadmeUtf8", with(kValid, {{"readme.txt", "こんにちは"}}), std::nullopt},
        ValidationCase{"ColourFiveDigits", with(kValid, {{"bgcolor.txt", "#12345"}}), kBgColor},
        ValidationCase{"ColourGood", with(kValid, {{"bgcolor.txt", " #123456\n"}}), std::nullopt},
        ValidationCase{"ReadmeAndColourOnOneLine",
                       with(kValid, {{"readme.txt", kShiftJis}, {"bgcolor.txt", "#12345"}, {"x/bgcolor.txt", "no"}}),
                       kReadme + kBgColor},
        ValidationCase{"MissingPictureThenColour",
                       with(without(kValid, "N/CloseEyes/1_0_5.png"), {{"bgcolor.txt", "x"}}),
                       kMissing + "N/CloseEyes/1_0_5.png\n" + kBgColor}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(IllustPackageTest, UnreadablePackagesGiveTheirOwnMessageAlone) {
  TempDir dir;
  TempDir::writeFile(dir / "broken.zip", "this is no zip archive");
  EXPECT_EQ(IllustPackage((dir / "broken.zip").string()).validateIllustPackage(), "不明なエラーです。");
  EXPECT_EQ(IllustPackage((dir / "gone.zip").string()).validateIllustPackage(), "イラストパッケージが存在しません。");
  EXPECT_EQ(IllustPackage((dir / "broken.zip").string()).getIconData(), std::nullopt);
  EXPECT_EQ(IllustPackage((dir / "gone.zip").string()).getDescriptionMessage(), "");
}

// An oversized readme is a broken package, not an encoding problem.
TEST(IllustPackageTest, ZipBombIsABrokenPackage) {
  TempDir dir;
  const fs::path path = dir / "bomb.zip";
  ZipFixture::writeWithZeros(path, kValid, "readme.txt", 64ull << 20);
  const IllustPackage package(path.string());
  EXPECT_EQ(package.validateIllustPackage(), "不明なエラーです。");
  EXPECT_EQ(package.getDescriptionMessage(), "");
  EXPECT_EQ(package.getIconData(), "icon");
}

TEST(IllustPackageTest, IconAndDescriptionComeFromTheFirstEntriesOfThatName) {
  TempDir dir;
  const fs::path path = dir / "pack.zip";
  ZipFixture::write(path, {{"N/icon.png", "first icon"},
                           {"icon.png", "second icon"},
                           {"p/readme.txt", "説明です"},
                           {"readme.txt", "other"}});
  const IllustPackage package(path.string());
  EXPECT_EQ(package.getIconData(), "first icon");
  EXPECT_EQ(package.getDescriptionMessage(), "説明です");

  ZipFixture::write(path, {{"readme.txt", kShiftJis}});
  EXPECT_EQ(package.getDescriptionMessage(), "");
  EXPECT_EQ(package.getIconData(), std::nullopt);
}

TEST(IllustPackageTest, NameIsTheFileNameWithoutItsExtension) {
  EXPECT_EQ(IllustPackage("/a/b/My Pack.zip").getName(), "My Pack");
  EXPECT_EQ(IllustPackage("/a/b/.zip").getName(), "");
}

}  // namespace
}  // namespace tavrin
