#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/log_sink.h"

namespace tavrin::test {

// Keeps every entry written to it.
class RecordingLogSink : public LogSink {
 public:
  void write(Level level, const std::string& message) override { entries.emplace_back(level, message); }
  std::vector<std::pair<Level, std::string>> entries;
};

}  // namespace tavrin::test
