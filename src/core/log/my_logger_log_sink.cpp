#include "core/log/my_logger_log_sink.h"

#include <utility>

#include "core/log/my_logger.h"

namespace tavrin {

MyLoggerLogSink::MyLoggerLogSink(std::shared_ptr<MyLogger> logger) : logger_(std::move(logger)) {}

MyLoggerLogSink::MyLoggerLogSink(MyLogger& logger) : logger_(std::shared_ptr<MyLogger>(), &logger) {}

void MyLoggerLogSink::write(Level level, const std::string& message) {
  switch (level) {
    case Level::debug:
      logger_->debug(message);
      break;
    case Level::info:
      logger_->info(message);
      break;
    case Level::warning:
      logger_->warning(message);
      break;
    case Level::error:
      logger_->error(message);
      break;
  }
}

}  // namespace tavrin
