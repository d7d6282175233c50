#include "audio/my_logger_audio_log.h"

#include "core/my_logger.h"

namespace tavrin {

MyLoggerAudioLog::MyLoggerAudioLog(std::shared_ptr<MyLogger> logger) : logger_(std::move(logger)) {}

void MyLoggerAudioLog::write(Level level, const std::string& message) {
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
