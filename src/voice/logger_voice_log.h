#pragma once

#include "core/my_logger.h"
#include "voice/voice_log.h"

namespace tavrin {

// The voice code's log entries written to the application's log. The logger must outlive it.
class LoggerVoiceLog : public VoiceLog {
 public:
  explicit LoggerVoiceLog(MyLogger& logger) : logger_(logger) {}

  void write(Level level, const std::string& message) override {
    switch (level) {
      case Level::debug:
        logger_.debug(message);
        break;
      case Level::info:
        logger_.info(message);
        break;
      case Level::warning:
        logger_.warning(message);
        break;
      case Level::error:
        logger_.error(message);
        break;
    }
  }

 private:
  MyLogger& logger_;
};

}  // namespace tavrin
