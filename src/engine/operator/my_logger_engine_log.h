#pragma once

#include <memory>
#include <string>

#include "core/my_logger.h"
#include "engine/operator/engine_log.h"

namespace tavrin {

// The application's log behind the engine operator's log interface; the composition root passes
// it the registered MyLogger.
class MyLoggerEngineLog : public EngineLog {
 public:
  explicit MyLoggerEngineLog(std::shared_ptr<MyLogger> logger);

  void write(Level level, const std::string& message) override;

 private:
  std::shared_ptr<MyLogger> logger_;
};

}  // namespace tavrin
