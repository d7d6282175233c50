#include "engine/operator/my_logger_engine_log.h"

#include <utility>

namespace tavrin {

MyLoggerEngineLog::MyLoggerEngineLog(std::shared_ptr<MyLogger> logger) : logger_(std::move(logger)) {}

void MyLoggerEngineLog::write(Level level, const std::string& message) {
  switch (level) {
    case Level::debug: logger_->debug(message); break;
    case Level::info: logger_->info(message); break;
    case Level::warning: logger_->warning(message); break;
    case Level::error: logger_->error(message); break;
  }
}

}  // namespace tavrin
