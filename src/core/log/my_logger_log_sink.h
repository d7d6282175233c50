#pragma once

#include <memory>

#include "core/log/log_sink.h"
#include "core/log/my_logger.h"

namespace tavrin {

// A module's log entries, written to the application log (which drops debug entries).
class MyLoggerLogSink : public LogSink {
 public:
  explicit MyLoggerLogSink(std::shared_ptr<MyLogger> logger);
  // The logger must outlive the sink.
  explicit MyLoggerLogSink(MyLogger& logger);

  void write(Level level, const std::string& message) override;

 private:
  std::shared_ptr<MyLogger> logger_;
};

}  // namespace tavrin
