#include "core/log/my_logger.h"

#include "core/app_error.h"

namespace tavrin {

std::filesystem::path MyLogger::getFile(const PathService& paths) {
  const auto support = paths.applicationSupportDirectory();
  if (!support || support->empty()) throw AppError("Path not exist.");
  return std::filesystem::path(*support + "/app.log");
}

std::shared_ptr<MyLogger> MyLogger::create(const PathService& paths, std::ostream& console) {
  return create(getFile(paths), console);
}

std::shared_ptr<MyLogger> MyLogger::create(const std::filesystem::path& file, std::ostream& console) {
  return std::make_shared<MyLogger>(file, console);
}

MyLogger::MyLogger(std::filesystem::path file, std::ostream& console)
    : console_(console), fileOutput_(std::move(file)) {}

MyLogger::~MyLogger() { fileOutput_.destroy(); }

void MyLogger::log(LogLevel level, const LogMessage& message) {
  if (level == LogLevel::nothing) throw ArgumentError("Log events cannot have Level.nothing");
  std::lock_guard lock(mutex_);
  if (closed_) throw StateError("Logger has already been closed.");
  if (!filter_.shouldLog(level)) return;
  const auto lines = printer_.log(message.text());
  for (LogOutput* output : {static_cast<LogOutput*>(&console_), static_cast<LogOutput*>(&fileOutput_)}) {
    try {
      output->output(lines);
    } catch (const std::exception& failure) {
      console_.output({std::string("Log output failed: ") + failure.what()});
    }
  }
}

void MyLogger::close() {
  std::lock_guard lock(mutex_);
  fileOutput_.destroy();
  closed_ = true;
}

}  // namespace tavrin
