#pragma once

#include "core/log/log_level.h"

namespace tavrin {

// Records info, warning, error and wtf entries; drops verbose and debug ones. Reads no setting:
// the log level kept in the application settings does not change what is recorded.
class MyLogFilter {
 public:
  bool shouldLog(LogLevel level) const { return level >= LogLevel::info; }
};

}  // namespace tavrin
