#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/operator/engine_log.h"

namespace tavrin::test {

class RecordingEngineLog : public EngineLog {
 public:
  void write(Level level, const std::string& message) override { entries.emplace_back(level, message); }

  bool has(Level level, const std::string& message) const {
    for (const auto& [l, m] : entries) {
      if (l == level && m == message) return true;
    }
    return false;
  }

  std::vector<std::pair<Level, std::string>> entries;
};

}  // namespace tavrin::test
