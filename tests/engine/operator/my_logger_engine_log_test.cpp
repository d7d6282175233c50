#include "core/log/my_logger_log_sink.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_dir.h"

namespace tavrin {
namespace {

TEST(MyLoggerEngineLogTest, WritesInfoAndAboveToTheApplicationLogAndDropsDebug) {
  test::TempDir dir;
  std::ostringstream console;
  auto logger = MyLogger::create(dir / "app.log", console);
  MyLoggerLogSink log(logger);
  log.debug("hidden line");
  log.info("Synthesis failed.");
  log.error("ErrorCode.noent: Failed Morvek disposed.");
  logger->close();
  const std::string text = test::TempDir::readFile(dir / "app.log");
  EXPECT_EQ(text.find("hidden line"), std::string::npos);
  EXPECT_NE(text.find("│ Synthesis failed."), std::string::npos);
  EXPECT_NE(text.find("│ ErrorCode.noent: Failed Morvek disposed."), std::string::npos);
}

}  // namespace
}  // namespace tavrin
