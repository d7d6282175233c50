/*
 * Checks how AppSettingsFunc loads and writes the settings file, using real files in a temporary
 * folder. A readable file gives its values, a missing one is created from the defaults, and one
 * that is broken or too new is first set aside under a "_broken" name and then replaced. The tests
 * compare raw bytes with golden files, so key order and formatting count as well as values. File
 * system failures are expected to end in the log, not in an exception.
 */
#include "app_model/settings/app_settings_func.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/record/record_func.h"
#include "support/recording_log.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::RecordingLog;
using test::TempDir;

const std::string kGoldenDir = TAVRIN_APP_MODEL_GOLDEN_DIR;

std::string golden(const std::string& name) { return TempDir::readFile(std::filesystem::path(kGoldenDir) / name); }

// Collects the names of set-aside copies, sorted by the set. The folder must exist, because
// directory_iterator throws otherwise.
std::set<std::string> setAsideNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto name = entry.path().filename().string();
    if (name.find("_broken") != std::string::npos) names.insert(name);
  }
  return names;
}

class AppSettingsFileTest : public ::testing::Test {
 protected:
  std::filesystem::path folder() const { return dir_ / "Preferences"; }
  std::filesystem::path settingsPath() const { return folder() / "app_settings.json"; }
  // Each call gives a new object, so nothing is remembered between a load and a write. The clock
  // reads now_ when it is asked, so a test can change the time beforehand.
  AppSettingsFunc func() {
    return AppSettingsFunc(folder(), log_, [this] { return now_; });
  }

  // Replaces whatever file an earlier call left, which lets one test load several texts in turn.
  AppSettings loadText(const std::string& bytes) {
    TempDir::writeFile(settingsPath(), bytes);
    return func().load();
  }

  TempDir dir_;
  RecordingLog log_;
  std::chrono::system_clock::time_point now_ = std::chrono::system_clock::from_time_t(1709629620);  // 2024-03-05
};

TEST_F(AppSettingsFileTest, FirstStartCreatesFolderAndTheDefaultFileByteForByte) {
  const auto settings = func().load();

  EXPECT_EQ(settings, AppSettings{});
  EXPECT_EQ(TempDir::readFile(settingsPath()), golden("app_settings_default.json"));
  EXPECT_TRUE(log_.has(LogSink::Level::info, settingsPath().string() + " is not exist. Create new file."));
  EXPECT_TRUE(log_.has(LogSink::Level::info, "successfully wrote appSetting file.\n    " + settingsPath().string()));
  // A finished write leaves no "_temp" file behind.
  EXPECT_FALSE(std::filesystem::exists(settingsPath().string() + "_temp"));
}

TEST_F(AppSettingsFileTest, DefaultsHoldTheDocumentedValues) {
  // These are also the values a user ends up with after a broken file, since load then returns
  // AppSettings{}.
  const AppSettings defaults;
  EXPECT_EQ(defaults.version, "1.6");
  EXPECT_EQ(defaults.general.latencyValue, 100);
  EXPECT_EQ(defaults.general.audioDevice.index, -1);
  EXPECT_EQ(defaults.general.audioDevice.name, "不明なスピーカーデバイス");
  EXPECT_EQ(defaults.tuning.maxUndoHistoryCount, 20);
  EXPECT_EQ(defaults.alreadyReadInfo.version, "2.14.1");
  EXPECT_EQ(defaults.alreadyReadInfo.notification, -1);
  EXPECT_FALSE(defaults.view.window.previous.x.has_value());
  EXPECT_DOUBLE_EQ(defaults.engineSpecific.morvek.masterVolume, 1.0);
}

TEST_F(AppSettingsFileTest, EveryFieldFileReadsAndWritesBackByteForByte) {
  // The file sets every field, so a field that is lost or reordered in reading or writing changes
  // the bytes compared at the end.
  const std::string original = golden("app_settings_every_field.json");
  const auto settings = loadText(original);

  EXPECT_EQ(settings.general.latencyMode, GeneralLatencyMode::any);
  // The name mixes Japanese text with quotation marks, so both encoding and escaping have to
  // survive the round trip.
  EXPECT_EQ(settings.general.audioDevice.name, "USB オーディオ \"Line\"");
  EXPECT_EQ(settings.saveWave.textEncoding, GeneralTextEncoding::cp932);
  EXPECT_EQ(settings.saveWave.namingRule.directory, "/home/user/My Voices/出力/");
  EXPECT_EQ(settings.internal.recentProjectPath,
            (std::vector<std::filesystem::path>{"/home/user/a b.tvp", "projects/c.tvp"}));
  EXPECT_EQ(settings.view.window.previous.x, 10.0);
  // A relative path stays as stored and is not made absolute.
  EXPECT_EQ(settings.userdic.sdic.path, std::filesystem::path("dic/user.sdic"));
  EXPECT_TRUE(setAsideNames(folder()).empty());

  func().write(settings);
  EXPECT_EQ(TempDir::readFile(settingsPath()), original);
}

// Missing keys take their defaults in memory only; loading alone does not fill them into the file.
TEST_F(AppSettingsFileTest, EmptyObjectLoadsAsDefaultsAndIsLeftAlone) {
  EXPECT_EQ(loadText("{}"), AppSettings{});
  EXPECT_EQ(TempDir::readFile(settingsPath()), "{}");
  EXPECT_TRUE(setAsideNames(folder()).empty());
  EXPECT_FALSE(log_.hasLevel(LogSink::Level::error));
}

TEST_F(AppSettingsFileTest, MajorVersionOneOrLowerLoadsAsStoredAndIsWrittenAsCurrent) {
  // An empty version is accepted like an old one, and "1.6.2" counts as major version 1 although
  // it has a third part.
  for (const std::string version : {"", "1.9", "0.3", "1", "1.6.2"}) {
    SCOPED_TRACE(version);
    const auto settings = loadText(R"({"version":")" + version + R"(","general":{"latencyValue":7}})");
    EXPECT_EQ(settings.version, version);
    EXPECT_EQ(settings.general.latencyValue, 7);
    EXPECT_TRUE(setAsideNames(folder()).empty());

    func().write(settings);
    // The first 16 characters are the opening brace, the 9 of the quoted key, the colon and the 5
    // of the quoted "1.6". This also fixes version as the first key.
    EXPECT_EQ(TempDir::readFile(settingsPath()).substr(0, 16), R"({"version":"1.6")");
  }
}

TEST_F(AppSettingsFileTest, NewerMajorVersionIsSetAsideAndItsKnownKeysWrittenBack) {
  const std::string original = R"({"version":"2.0","general":{"latencyValue":321},"future":{"a":1}})";
  const auto settings = loadText(original);

  // Known keys are still used from a newer file, and the version is returned as stored. The
  // unknown key "future" survives only in the copy set aside.
  EXPECT_EQ(settings.version, "2.0");
  EXPECT_EQ(settings.general.latencyValue, 321);
  EXPECT_TRUE(log_.has(LogSink::Level::warning,
                       "Warning: [load app_settings] This app_settings file version (V2.0) is Unsupported."));
  EXPECT_TRUE(log_.has(LogSink::Level::error,
                       "Unable to read file. Don't have permission or broken.\n    " + settingsPath().string()));

  const auto aside = setAsideNames(folder());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(TempDir::readFile(folder() / *aside.begin()), original);
  const auto rewritten = AppSettingsFunc(folder(), log_).load();
  // The replacement file holds the same settings with only the version changed, from "2.0" to
  // "1.6".
  EXPECT_EQ(rewritten, RecordFunc::with(settings, &AppSettings::version, "1.6"));
}

// Text without a leading number is treated as unsupported, unlike the empty version, which loads
// normally. The known keys are kept here too.
TEST_F(AppSettingsFileTest, VersionWithoutIntegerMajorIsSetAsideWithoutWarning) {
  const std::string original = R"({"version":"abc","tuning":{"automationEditUnit":"mora"}})";
  const auto settings = loadText(original);

  EXPECT_EQ(settings.tuning.automationEditUnit, TuningAutomationEditUnit::mora);
  EXPECT_FALSE(log_.hasLevel(LogSink::Level::warning));
  const auto aside = setAsideNames(folder());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(TempDir::readFile(folder() / *aside.begin()), original);
  EXPECT_EQ(AppSettingsFunc(folder(), log_).load().tuning.automationEditUnit, TuningAutomationEditUnit::mora);
}

// Guards the fault where the copy set aside was empty and the defaults replaced the only copy of
// the user's file.
TEST_F(AppSettingsFileTest, BrokenFileIsSetAsideWithItsOriginalBytesAndReplacedByDefaults) {
  // The length 25 counts the 17 bytes of the object, one NUL and the 7 bytes of "garbage"; without
  // it the string would end at the NUL. The later cases show that a single field of the wrong
  // type, even 100.0 in place of an integer, makes the whole file count as broken.
  const std::string cases[] = {
      "{\"general\":",                                                 // not JSON
      "{\"characterListFilterState\":{\"filterText\":\"\xff\xfe\"}}",  // not UTF-8
      std::string("{\"version\":\"1.6\"}\0garbage", 25),               // trailing bytes
      "[]",                                                            // wrong root type
      "3",
      "\"text\"",
      "",
      R"({"general":[]})",
      R"({"general":{"latencyValue":100.0}})",
      R"({"general":{"enableEngineLogging":"true"}})",
      R"({"saveWave":{"filePathSelectionMode":2}})",
      R"({"view":{"window":{"previous":{"isMaximized":"true"}}}})",
      // Nested far too deep: this crashed the reader with a stack overflow.
      "{\"general\":" + std::string(50000, '[') + std::string(50000, ']') + ",\"view\":{}}",
  };
  for (const auto& original : cases) {
    SCOPED_TRACE(original);
    // Each case gets its own folder and log, so exactly one copy is expected and messages from
    // earlier cases cannot satisfy the checks.
    TempDir dir;
    RecordingLog log;
    const auto path = dir / "app_settings.json";
    TempDir::writeFile(path, original);

    const auto settings = AppSettingsFunc(dir.path(), log, [this] { return now_; }).load();

    EXPECT_EQ(settings, AppSettings{});
    EXPECT_EQ(TempDir::readFile(path), golden("app_settings_default.json"));
    const auto aside = setAsideNames(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // The copy must match byte for byte, including the NUL and the invalid UTF-8.
    EXPECT_EQ(TempDir::readFile(dir / *aside.begin()), original);
    EXPECT_TRUE(
        log.has(LogSink::Level::error, "Unable to read file. Don't have permission or broken.\n    " + path.string()));
    EXPECT_TRUE(log.has(LogSink::Level::info, "Evacuated broken file.\n    " + (dir / *aside.begin()).string()));
    EXPECT_TRUE(log.has(LogSink::Level::info, "Create new file..."));
  }
}

// Guards the fault where a second broken file within the same minute overwrote the first copy.
TEST_F(AppSettingsFileTest, SetAsideCopyIsNamedByLocalTimeAndNeverOverwritesAnEarlierOne) {
  const char* previousTz = std::getenv("TZ");
  // Copied into a string because the pointer from getenv may no longer be valid after setenv.
  const std::string savedTz = previousTz ? previousTz : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // In UTC this time gives the stamp 202403050907 in the names below.
  now_ = std::chrono::system_clock::from_time_t(1709629620);  // 2024-03-05 09:07 UTC

  loadText("not json 1");
  // The clock has not moved, so the second copy would get the same name and receives the suffix
  // "_2" instead.
  loadText("not json 2");

  EXPECT_EQ(TempDir::readFile(folder() / "app_settings_202403050907_broken.json"), "not json 1");
  EXPECT_EQ(TempDir::readFile(folder() / "app_settings_202403050907_broken_2.json"), "not json 2");

  // Restores the zone for later tests in this process. A variable that was not set is removed
  // again, since an empty TZ is not the same as none.
  if (previousTz) {
    ::setenv("TZ", savedTz.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

// A file whose bytes cannot be read (here: a folder in its place) is moved aside whole instead of
// being replaced by the defaults.
TEST_F(AppSettingsFileTest, UnreadableFileIsMovedAsideWholeAndReplacedByDefaults) {
  // Writing a file below the settings path turns that path into a folder.
  TempDir::writeFile(settingsPath() / "inside.txt", "keep me");

  const auto settings = func().load();

  EXPECT_EQ(settings, AppSettings{});
  EXPECT_EQ(TempDir::readFile(settingsPath()), golden("app_settings_default.json"));
  const auto aside = setAsideNames(folder());
  ASSERT_EQ(aside.size(), 1u);
  // The content is still inside, so the folder was moved as a whole.
  EXPECT_EQ(TempDir::readFile(folder() / *aside.begin() / "inside.txt"), "keep me");
}

TEST_F(AppSettingsFileTest, NamedPipeInPlaceOfTheFileIsMovedAsideWithoutWaitingForAWriter) {
  std::filesystem::create_directories(folder());
  // Opening a pipe for reading normally waits until someone opens it for writing, so a plain read
  // here would never return.
  ASSERT_EQ(::mkfifo(settingsPath().c_str(), 0644), 0);

  EXPECT_EQ(func().load(), AppSettings{});

  EXPECT_EQ(TempDir::readFile(settingsPath()), golden("app_settings_default.json"));
  const auto aside = setAsideNames(folder());
  ASSERT_EQ(aside.size(), 1u);
  // The pipe itself was moved, not a copy of its content.
  EXPECT_TRUE(std::filesystem::is_fifo(folder() / *aside.begin()));
}

// Guards the fault where a failure writing the set-aside copy ended start-up. The copy fails here
// because the process may not write files larger than the broken file (root ignores permissions,
// not this limit); the defaults alone would still fit, so a replaced file would show.
TEST_F(AppSettingsFileTest, FailureToSetAsideKeepsTheFileAndGoesOnWithDefaults) {
  // This makes 2000 bytes of invalid JSON, which is above the limit of 1500 set below.
  const std::string original = "{" + std::string(1999, 'x');
  TempDir::writeFile(settingsPath(), original);
  // The test proves something only if the defaults fit under the limit while the copy does not.
  ASSERT_LT(golden("app_settings_default.json").size(), 1500u);

  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write fails with an error that the code can handle.
  const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  // Only the soft limit is lowered, so the process may raise it back to the saved value
  // afterwards.
  limited.rlim_cur = 1500;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

  // The results are checked only after the limit and the signal handler are restored, so a failed
  // check cannot leave them changed for other tests.
  AppSettings settings;
  EXPECT_NO_THROW(settings = func().load());

  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(settings, AppSettings{});
  // When no copy can be made, the user's file must not be replaced, even though its content is
  // unusable.
  EXPECT_EQ(TempDir::readFile(settingsPath()), original);
  EXPECT_TRUE(setAsideNames(folder()).empty());
  EXPECT_FALSE(log_.has(LogSink::Level::info, "Create new file..."));
  // Guards the call to back, which is undefined on an empty list.
  ASSERT_FALSE(log_.entries.empty());
  EXPECT_EQ(log_.entries.back().level, LogSink::Level::error);
}

// Guards the fault where the file was rewritten in place, so a failed write left it truncated.
TEST_F(AppSettingsFileTest, FailedWriteLeavesTheOldFileIntactAndIsLogged) {
  const std::string old = golden("app_settings_every_field.json");
  TempDir::writeFile(settingsPath(), old);
  // A folder in place of the temporary file makes the write fail before the real file is touched.
  std::filesystem::create_directories(settingsPath().string() + "_temp");

  EXPECT_NO_THROW(func().write(AppSettings{}));

  EXPECT_EQ(TempDir::readFile(settingsPath()), old);
  EXPECT_TRUE(log_.has(LogSink::Level::error, "Unable to create file.\n    " + settingsPath().string()));
  // The success message is logged at info level, so it must not appear after a failed write.
  EXPECT_FALSE(log_.hasLevel(LogSink::Level::info));
}

TEST_F(AppSettingsFileTest, FolderThatCannotBeCreatedIsLogged) {
  // A regular file stands where a parent folder is needed, so creating the folder fails whatever
  // rights the process has.
  TempDir::writeFile(dir_ / "file", "x");
  AppSettingsFunc blocked(dir_ / "file" / "Preferences", log_);

  EXPECT_NO_THROW(blocked.write(AppSettings{}));

  const auto target = dir_ / "file" / "Preferences" / "app_settings.json";
  EXPECT_TRUE(log_.has(LogSink::Level::error, "Unable to create file.\n    " + target.string()));
}

}  // namespace
}  // namespace tavrin
