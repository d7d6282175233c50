#include "illust/illust_model.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <nlohmann/json.hpp>

#include "core/archive/bounded_zip_archive.h"
#include "illust/illust_model_converter.h"
#include "illust/zip_fixture.h"
#include "support/recording_log.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using test::RecordingLog;
using test::TempDir;
using test::ZipFixture;
using Level = LogSink::Level;

struct KeyCase {
  const char* name;
  ImageState key;
};

class KeyFromNameTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyFromNameTest, NameGivesKey) {
  EXPECT_EQ(IllustModel::extractImageState(GetParam().name), GetParam().key) << GetParam().name;
}

const ImageState kNone(ImageType::none, "", EyeType::none, MouthType::none);

INSTANTIATE_TEST_SUITE_P(
    Names, KeyFromNameTest,
    testing::Values(KeyCase{"1_1_0.png", ImageState::defaultForeground()},
                    KeyCase{"N/OpenEyes/1_1_0.png", ImageState::defaultForeground()},
                    KeyCase{"1_1_0.old.png", ImageState::defaultForeground()},
                    KeyCase{"1_1_9.png", ImageState::defaultForeground().withMouth(MouthType::open)},
                    KeyCase{"1_1_7.png", ImageState::defaultForeground().withMouth(MouthType::none)},
                    KeyCase{"1_1_0_A_x.png", ImageState::defaultForeground().withStyleName("A")},
                    KeyCase{"pkg/A/CloseEyes/1_0_3_A.png",
                            ImageState(ImageType::foreground, "A", EyeType::close, MouthType::U)},
                    KeyCase{"0.png", kNone.withType(ImageType::background)},
                    KeyCase{"icon.png", kNone.withType(ImageType::icon)},
                    KeyCase{"2.png", kNone.withType(ImageType::icon)},
                    KeyCase{"2_1_0.png", ImageState(ImageType::icon, "", EyeType::open, MouthType::close)},
                    KeyCase{"1_5_0.png", ImageState(ImageType::foreground, "", EyeType::none, MouthType::close)},
                    KeyCase{"readme.txt", kNone}, KeyCase{"N/OpenEyes/", kNone}));

TEST(IllustModelTest, PackagePicturesAreChosenByTheirExactKeyWithoutFallback) {
  TempDir dir;
  const fs::path path = dir / "pack.zip";
  ZipFixture::write(path, {{"pack/0.png", "background"},
                           {"pack/icon.png", "icon"},
                           {"pack/2_1_0.png", "icon with eyes"},
                           {"pack/N/OpenEyes/1_1_0.png", "open close"},
                           {"pack/N/CloseEyes/1_0_1.png", "close A"},
                           {"pack/readme.txt", "about"},
                           {"pack/N/", "", false, true}});
  RecordingLog log;
  const IllustModel model(path.string(), &log);
  EXPECT_EQ(model.path(), path.string());
  EXPECT_EQ(model.getIllust(ImageType::background), "background");
  EXPECT_EQ(model.getIllust(ImageType::icon), "icon");
  EXPECT_EQ(model.getIllust(ImageType::foreground), "open close");
  const ImageState closedA(ImageType::foreground, "", EyeType::close, MouthType::A);
  EXPECT_EQ(model.getIllust(ImageType::foreground, closedA), "close A");
  // No other picture stands in for a missing combination.
  EXPECT_EQ(model.getIllust(ImageType::foreground, closedA.withEye(EyeType::open)), std::nullopt);
  EXPECT_EQ(model.getIllust(ImageType::foreground, ImageState::defaultForeground().withStyleName("B")), std::nullopt);
  // The readme is skipped; the folder entry is stored under the key of nothing.
  EXPECT_EQ(model.images().size(), 6u);
  EXPECT_EQ(model.images().at(kNone), "");
  EXPECT_TRUE(log.has(Level::debug, "Loading illusts.\n    path: " + path.string()));
}

TEST(IllustModelTest, LaterEntryOfTheSameKeyWins) {
  TempDir dir;
  const fs::path path = dir / "pack.zip";
  ZipFixture::write(path, {{"icon.png", "first"}, {"N/2.png", "second"}});
  EXPECT_EQ(IllustModel(path.string(), nullptr).getIllust(ImageType::icon), "second");
}

struct ColourCase {
  const char* label;
  std::vector<std::string> colourTexts;  // each one "bgcolor.txt" entry, in archive order
  std::optional<int> bgColor;
  bool warns;
};

class PackageColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(PackageColourTest, ColourIsReadAndPicturesStayLoaded) {
  TempDir dir;
  const fs::path path = dir / "pack.zip";
  std::vector<ZipFixture::Entry> entries{{"N/OpenEyes/1_1_0.png", "picture"}};
  int folder = 0;
  for (const auto& text : GetParam().colourTexts) {
    entries.push_back({"f" + std::to_string(folder++) + "/bgcolor.txt", text});
  }
  ZipFixture::write(path, entries);
  RecordingLog log;
  const IllustModel model(path.string(), &log);
  EXPECT_EQ(model.bgColor(), GetParam().bgColor);
  EXPECT_EQ(model.getIllust(ImageType::foreground), "picture");
  EXPECT_EQ(model.path(), path.string());
  EXPECT_EQ(model.images().size(), 1u);  // the colour file is no picture
  EXPECT_EQ(log.has(Level::warning, "Failed to read bgcolor.\n    path: " + path.string()), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(Texts, PackageColourTest,
                         testing::Values(ColourCase{"Spaced", {" #ff 8800\n"}, 0xff8800, false},
                                         ColourCase{"Upper", {"#FFFFFF"}, 0xFFFFFF, false},
                                         ColourCase{"NoHash", {"ff8800"}, std::nullopt, true},
                                         ColourCase{"Short", {"#ff88"}, std::nullopt, true},
                                         ColourCase{"Negative", {"#-12345"}, std::nullopt, true},
                                         ColourCase{"NotHex", {"#gg0000"}, std::nullopt, true},
                                         ColourCase{"ShiftJis", {"#ff8800\x82\xa0"}, std::nullopt, true},
                                         ColourCase{"LastDecidesBad", {"#112233", "#zz"}, std::nullopt, true},
                                         ColourCase{"LastDecidesGood", {"#zz", "#112233"}, 0x112233, true},
                                         ColourCase{"None", {}, std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(IllustModelTest, ColourFailuresCarryTheirMessages) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {{"ff8800", "Invalid color code format"},
               {"#ff88", "Invalid color code length"},
               {"#-12345", "Invalid color code range"}};
  for (const auto& c : cases) {
    try {
      IllustModel::parseColor(c.text);
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(IllustModelTest, DamagedThirdEntryKeepsTheFirstTwoAndNoPath) {
  TempDir dir;
  const fs::path path = dir / "pack.zip";
  ZipFixture::write(path, {{"icon.png", "icon", true},
                           {"0.png", "background", true},
                           {"1_1_0.png", "DAMAGED-PICTURE-BYTES", true},
                           {"1_0_0.png", "closed", true}});
  ZipFixture::damage(path, "DAMAGED-PICTURE-BYTES");
  RecordingLog log;
  const IllustModel model(path.string(), &log);
  EXPECT_EQ(model.getIllust(ImageType::icon), "icon");
  EXPECT_EQ(model.getIllust(ImageType::background), "background");
  EXPECT_EQ(model.getIllust(ImageType::foreground), std::nullopt);
  EXPECT_EQ(model.images().size(), 2u);
  EXPECT_EQ(model.path(), std::nullopt);
  EXPECT_TRUE(log.has(Level::warning, "Failed to read illust.\n    path: " + path.string()));
  EXPECT_EQ(IllustModelConverter::toJson(model).dump(), R"({"illustPackage":{}})");
}

TEST(IllustModelTest, FileThatIsNoZipGivesAnEmptySetWithoutPath) {
  TempDir dir;
  TempDir::writeFile(dir / "images.dat", "not a zip");
  RecordingLog log;
  const IllustModel model((dir / "images.dat").string(), &log);
  EXPECT_TRUE(model.isEmpty());
  EXPECT_EQ(model.path(), std::nullopt);
  EXPECT_TRUE(log.has(Level::warning, "Failed to read illust.\n    path: " + (dir / "images.dat").string()));
}

TEST(IllustModelTest, FolderIsReadAtAnyDepthWithoutColour) {
  TempDir dir;
  fs::create_directories(dir / "images" / "N" / "CloseEyes");
  TempDir::writeFile(dir / "images" / "icon.png", "icon");
  TempDir::writeFile(dir / "images" / "N" / "CloseEyes" / "1_0_5.png", "closed O");
  TempDir::writeFile(dir / "images" / "bgcolor.txt", "#123456");
  const IllustModel model((dir / "images").string(), nullptr);
  EXPECT_EQ(model.path(), (dir / "images").string());
  EXPECT_EQ(model.bgColor(), std::nullopt);
  EXPECT_EQ(model.getIllust(ImageType::icon), "icon");
  EXPECT_EQ(model.getIllust(ImageType::foreground, ImageState(ImageType::foreground, "", EyeType::close, MouthType::O)),
            "closed O");
  EXPECT_EQ(model.images().at(kNone), "#123456");  // stored like any other file
}

long peakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Guards against a zip bomb: a package of a few hundred kilobytes whose entry unpacks to far more
// than any picture must be refused while reading, not held in memory whole.
TEST(IllustModelTest, ZipBombIsRefusedAsABrokenPackageWithinBoundedMemory) {
  TempDir dir;
  const fs::path path = dir / "bomb.zip";
  const std::uint64_t bombBytes = 256ull << 20;
  ZipFixture::writeWithZeros(path, {{"icon.png", "icon"}}, "N/OpenEyes/1_1_0.png", bombBytes);
  ASSERT_LT(fs::file_size(path), 4u << 20);

  const long before = peakResidentKilobytes();
  RecordingLog log;
  const IllustModel model(path.string(), &log);
  const long grownKilobytes = peakResidentKilobytes() - before;

  EXPECT_LT(grownKilobytes, 96 * 1024);  // far below the quarter gigabyte a whole read would take
  EXPECT_EQ(model.path(), std::nullopt);
  EXPECT_EQ(model.getIllust(ImageType::icon), "icon");  // read before the fault, kept as for any broken package
  EXPECT_EQ(model.getIllust(ImageType::foreground), std::nullopt);
  EXPECT_TRUE(log.has(Level::warning, "Failed to read illust.\n    path: " + path.string()));
}

TEST(IllustModelTest, PackageWithTooManyEntriesIsRefusedBeforeReadingAny) {
  TempDir dir;
  const fs::path path = dir / "many.zip";
  std::vector<ZipFixture::Entry> entries;
  for (int i = 0; i < 5000; ++i) entries.push_back({"x/" + std::to_string(i) + ".png", "x"});
  ZipFixture::write(path, entries);
  RecordingLog log;
  const IllustModel model(path.string(), &log);
  EXPECT_TRUE(model.isEmpty());
  EXPECT_EQ(model.path(), std::nullopt);
  EXPECT_TRUE(log.has(Level::warning, "Failed to read illust.\n    path: " + path.string()));
}

TEST(IllustModelConverterTest, StoredFormRoundTripsThroughThePackagePath) {
  TempDir dir;
  const fs::path path = dir / "with space.zip";
  ZipFixture::write(path, ZipFixture::validPackage());
  const IllustModel model(path.string(), nullptr);
  const auto json = IllustModelConverter::toJson(model);
  EXPECT_NE(json["illustPackage"]["path"].get<std::string>().find("with%20space.zip"), std::string::npos);
  const auto back = IllustModelConverter::fromJson(json, nullptr);
  EXPECT_EQ(back->path(), path.string());
  EXPECT_EQ(back->images().size(), 13u);
  EXPECT_TRUE(IllustModelConverter::fromJson(nlohmann::ordered_json::object(), nullptr)->isEmpty());
}

struct LimitCase {
  const char* label;
  ZipLimits limits;
  bool refused;
};

class BoundedZipArchiveTest : public testing::TestWithParam<LimitCase> {};

// Three entries of 100 bytes each, read one after another.
TEST_P(BoundedZipArchiveTest, LimitsHoldForEntriesAndTotal) {
  TempDir dir;
  const fs::path path = dir / "three.zip";
  ZipFixture::write(path, {{"a", std::string(100, 'a')}, {"b", std::string(100, 'b')}, {"c", std::string(100, 'c')}});
  const auto readAll = [&] {
    BoundedZipArchive archive(path.string(), GetParam().limits);
    for (std::uint64_t i = 0; i < archive.entryCount(); ++i) EXPECT_EQ(archive.read(i).size(), 100u);
  };
  if (GetParam().refused) {
    EXPECT_THROW(readAll(), ZipLimitError);
  } else {
    EXPECT_NO_THROW(readAll());
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, BoundedZipArchiveTest,
                         testing::Values(LimitCase{"AllAtTheirLimits", {3, 100, 300}, false},
                                         LimitCase{"OneEntryTooMany", {2, 100, 300}, true},
                                         LimitCase{"EntryOneByteTooLarge", {3, 99, 300}, true},
                                         LimitCase{"TotalOneByteTooLarge", {3, 100, 299}, true}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tavrin
