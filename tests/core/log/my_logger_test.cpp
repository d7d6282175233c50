/*
 * Checks a logger that writes each recorded message as a framed entry to a file and to a console
 * stream alike. An entry is a top border, a time line, a divider, the message lines and a bottom
 * border, laid out by BoxedLogPrinter. create starts the file afresh, levels below info are
 * dropped, and close ends the logger, after which logging throws. The tests close a logger before
 * they read its file.
 */
#include "core/log/my_logger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "core/app_error.h"
#include "core/text/string_split.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

// A corner and 79 dashes make 80 characters. The dash takes several bytes in UTF-8, so the
// std::string constructor that repeats a single char cannot build the run, and a loop appends it.
const std::string kTop = "┌" + [] {
  std::string s;
  for (int i = 0; i < 79; ++i) s += "─";
  return s;
}();
// The divider has the same width but a different, broken dash, so it cannot be swapped with a
// border unnoticed.
const std::string kMiddle = "├" + [] {
  std::string s;
  for (int i = 0; i < 79; ++i) s += "┄";
  return s;
}();
const std::string kBottom = "└" + [] {
  std::string s;
  for (int i = 0; i < 79; ++i) s += "─";
  return s;
}();
// The time of day with milliseconds, then the elapsed time with microseconds. The elapsed hours
// have no fixed width, hence \d+ there.
const std::regex kTimeLine(R"(│ \d\d:\d\d:\d\d\.\d{3} \(\+\d+:\d\d:\d\d\.\d{6}\))");

// Splitting leaves an empty piece after the final line feed, which is checked and then dropped.
// EXPECT_EQ does not stop the test, so the last piece is dropped even when the check fails.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
  auto lines = StringSplit::split(test::TempDir::readFile(file), '\n');
  EXPECT_EQ(lines.back(), "");  // the file ends with a line feed
  lines.pop_back();
  return lines;
}

// Six framed lines, each ended by a line feed: split at "\n" the file gives seven pieces, the last
// one empty.
TEST(MyLoggerTest, TwoLineMessageIsOneFramedEntry) {
  test::TempDir dir;
  std::ostringstream console;
  auto logger = MyLogger::create(dir / "app.log", console);
  logger->info("first line\n二行目");
  logger->close();
  EXPECT_EQ(StringSplit::split(test::TempDir::readFile(dir / "app.log"), '\n').size(), 7u);
  const auto lines = fileLines(dir / "app.log");
  // ASSERT, because the lines below are read by index and a shorter list would be read past its
  // end.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], kTop);
  EXPECT_TRUE(std::regex_match(lines[1], kTimeLine)) << lines[1];
  EXPECT_EQ(lines[2], kMiddle);
  EXPECT_EQ(lines[3], "│ first line");
  EXPECT_EQ(lines[4], "│ 二行目");
  EXPECT_EQ(lines[5], kBottom);
  // The console gets the same lines.
  EXPECT_EQ(console.str(), test::TempDir::readFile(dir / "app.log"));
}

TEST(MyLoggerTest, BordersAreEightyCharactersWide) {
  const auto lines = BoxedLogPrinter::lines("x", {}, std::chrono::microseconds(0));
  // A message of one line gives five lines: 0, 2 and 4 are the borders, 1 is the time and 3 the
  // message.
  for (const auto& border : {lines[0], lines[2], lines[4]}) {
    // Counted as a QString because std::string counts bytes: these characters take three bytes
    // each in UTF-8, so the same border has a size of 240 there.
    EXPECT_EQ(QString::fromStdString(border).size(), 80);
  }
}

TEST(MyLoggerTest, TimeLineFormat) {
  struct Case {
    BoxedLogPrinter::LocalTime time;
    long long micros;
    std::string expected;
  };
  // The elapsed time is in microseconds: 1234567 is 1 second and 234567 microseconds. The last
  // case is 27 hours, 61 seconds and 5 microseconds, which shows that the hours run on past 24 and
  // that 61 seconds carry into the minutes.
  const std::vector<Case> cases = {
      {{9, 5, 3, 7}, 0, "│ 09:05:03.007 (+0:00:00.000000)"},
      {{23, 59, 59, 999}, 1234567, "│ 23:59:59.999 (+0:00:01.234567)"},
      {{0, 0, 0, 0}, 3600LL * 1000000 * 27 + 61 * 1000000LL + 5, "│ 00:00:00.000 (+27:01:01.000005)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoxedLogPrinter::timeLine(c.time, std::chrono::microseconds(c.micros)), c.expected);
  }
}

TEST(MyLoggerTest, OnlyInfoAndAboveAreRecorded) {
  test::TempDir dir;
  std::ostringstream console;
  auto logger = MyLogger::create(dir / "app.log", console);
  bool debugProduced = false;
  logger->verbose("verbose");
  // A lazy message is built by its function only when needed. Below the recorded level the
  // function must not run at all, which the flag proves.
  logger->debug(LogMessage::lazy([&] {
    debugProduced = true;
    return std::string("debug");
  }));
  logger->info("info");
  logger->warning("warning");
  logger->error("error");
  logger->wtf("wtf");
  logger->close();
  std::vector<std::string> messages;
  for (const auto& line : fileLines(dir / "app.log")) {
    // Borders start with other characters and the time line is sorted out by its pattern, so only
    // message lines remain. The prefix is four bytes long, three for the bar and one for the
    // space, hence substr(4).
    if (line.starts_with("│ ") && !std::regex_match(line, kTimeLine)) messages.push_back(line.substr(4));
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"info", "warning", "error", "wtf"}));
  EXPECT_FALSE(debugProduced);
  EXPECT_EQ(console.str().find("debug"), std::string::npos);
}

TEST(MyLoggerTest, MapsAreIndentedJsonOverSeveralLines) {
  test::TempDir dir;
  std::ostringstream console;
  auto logger = MyLogger::create(dir / "app.log", console);
  logger->info(LogMessage::json({{"cmd", "load"}, {"keys", {1, 2}}}));
  logger->close();
  const auto lines = fileLines(dir / "app.log");
  // Skips the top border, time line and divider in front, and the bottom border at the end.
  const std::vector<std::string> body(lines.begin() + 3, lines.end() - 1);
  // The JSON is indented by two spaces a level, and each of its lines gets its own bar, so the
  // frame is unbroken.
  EXPECT_EQ(body, (std::vector<std::string>{"│ {", "│   \"cmd\": \"load\",", "│   \"keys\": [", "│     1,", "│     2",
                                            "│   ]", "│ }"}));
}

TEST(MyLoggerTest, StartingAgainEmptiesTheFileAndClosedLoggerRefuses) {
  test::TempDir dir;
  std::ostringstream console;
  {
    auto first = MyLogger::create(dir / "app.log", console);
    first->info("first run");
    first->close();
  }
  // Creating a logger on the same path empties the file, so it holds the entries of the latest run
  // only.
  auto second = MyLogger::create(dir / "app.log", console);
  second->info("second run");
  second->close();
  const auto text = test::TempDir::readFile(dir / "app.log");
  EXPECT_EQ(text.find("first run"), std::string::npos);
  EXPECT_NE(text.find("second run"), std::string::npos);
  EXPECT_THROW(second->info("late"), StateError);
  // The logger is closed here as well, yet the error is about the level: that check comes before
  // the one for a closed logger.
  EXPECT_THROW(second->log(LogLevel::nothing, "x"), ArgumentError);
}

// Guards the fault where a symbolic link planted at app.log had its target emptied and filled with
// the log; a hard link shared the same fate.
TEST(MyLoggerTest, LogNeverWritesThroughALinkAtItsPath) {
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    test::TempDir dir;
    const auto log = dir / "app.log";
    const auto elsewhere = dir / "someone_elses.txt";
    test::TempDir::writeFile(elsewhere, "keep me");
    if (symbolic) {
      std::filesystem::create_symlink(elsewhere, log);
    } else {
      std::filesystem::create_hard_link(elsewhere, log);
    }
    std::ostringstream console;
    auto logger = MyLogger::create(log, console);
    logger->info("this run");
    logger->close();
    // For the hard link this is the telling check, since a hard link already counts as a regular
    // file and would pass the next one.
    EXPECT_EQ(test::TempDir::readFile(elsewhere), "keep me");
    // symlink_status looks at the entry itself. Plain status would follow a link and report the
    // regular file behind it.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(log)));
    EXPECT_NE(test::TempDir::readFile(log).find("this run"), std::string::npos);
  }
}

TEST(MyLoggerTest, FileIsAppLogInTheApplicationSupportFolder) {
  struct NoSupport : PathService {
    std::optional<std::string> applicationSupportDirectory() const override { return std::nullopt; }
    std::optional<std::string> documentsDirectory() const override { return "/D"; }
  };
  // Differs from NoSupport only in having a support folder, so the two checks below differ in that
  // alone.
  struct Support : NoSupport {
    std::optional<std::string> applicationSupportDirectory() const override { return "/A/support"; }
  };
  EXPECT_EQ(MyLogger::getFile(Support()), std::filesystem::path("/A/support/app.log"));
  // Without a support folder creation fails; the documents folder, which this service does offer,
  // is not used instead.
  EXPECT_THROW(MyLogger::create(NoSupport()), AppError);
  // A folder that is a regular file cannot hold the log: creating fails instead of logging nowhere.
  test::TempDir dir;
  test::TempDir::writeFile(dir / "file", "x");
  EXPECT_THROW(MyLogger::create(dir / "file" / "app.log"), AppError);
}

}  // namespace
}  // namespace tavrin
