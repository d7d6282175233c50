#pragma once

#include <memory>

#include "audio/audio_log.h"

namespace tavrin {

class MyLogger;

// The audio player's log entries, written to the application log.
class MyLoggerAudioLog : public AudioLog {
 public:
  explicit MyLoggerAudioLog(std::shared_ptr<MyLogger> logger);
  void write(Level level, const std::string& message) override;

 private:
  std::shared_ptr<MyLogger> logger_;
};

}  // namespace tavrin
