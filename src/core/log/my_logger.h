#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <ostream>

#include "core/log/boxed_log_printer.h"
#include "core/log/console_output.h"
#include "core/log/file_output.h"
#include "core/log/log_level.h"
#include "core/log/log_message.h"
#include "core/log/my_log_filter.h"
#include "core/paths/path_service.h"

namespace tavrin {

// The editor's one log: every entry that passes the filter goes, framed, to the console and then
// to "app.log" in the application-support folder, which is emptied when the log is made. Made at
// program start and registered; closed as the last step of shutdown. Entries may come from any
// thread; they are written whole and in the order they were logged.
class MyLogger {
 public:
  // Fails with an AppError "Path not exist." when the host reports no application-support folder,
  // or when the file cannot be opened.
  static std::shared_ptr<MyLogger> create(const PathService& paths, std::ostream& console = std::cout);
  static std::shared_ptr<MyLogger> create(const std::filesystem::path& file, std::ostream& console = std::cout);

  // The application-support folder followed by "/app.log".
  static std::filesystem::path getFile(const PathService& paths);

  MyLogger(std::filesystem::path file, std::ostream& console);
  ~MyLogger();

  // Fails with an ArgumentError for LogLevel::nothing and a StateError once closed. A failing
  // output is reported on the console; the caller does not see it.
  void log(LogLevel level, const LogMessage& message);
  void verbose(const LogMessage& message) { log(LogLevel::verbose, message); }
  void debug(const LogMessage& message) { log(LogLevel::debug, message); }
  void info(const LogMessage& message) { log(LogLevel::info, message); }
  void warning(const LogMessage& message) { log(LogLevel::warning, message); }
  void error(const LogMessage& message) { log(LogLevel::error, message); }
  void wtf(const LogMessage& message) { log(LogLevel::wtf, message); }

  // Flushes and closes the file; later entries are refused.
  void close();

  const std::filesystem::path& file() const { return fileOutput_.file(); }

 private:
  std::mutex mutex_;
  BoxedLogPrinter printer_;
  MyLogFilter filter_;
  ConsoleOutput console_;
  FileOutput fileOutput_;
  bool closed_ = false;
};

}  // namespace tavrin
