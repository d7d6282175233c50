#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/log_sink.h"

namespace tavrin::test {

// Keeps every entry a module writes to its log, with its level, in order.
class RecordingLog : public LogSink {
 public:
  struct Entry {
    Level level;
    std::string message;
    bool operator==(const Entry&) const = default;
  };

  void write(Level level, const std::string& message) override { entries.push_back({level, message}); }

  bool has(Level level, const std::string& message) const {
    return std::find(entries.begin(), entries.end(), Entry{level, message}) != entries.end();
  }
  bool hasLevel(Level level) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.level == level; });
  }
  bool containsText(const std::string& part) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.message.find(part) != std::string::npos; });
  }
  bool containsText(Level level, const std::string& part) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.level == level && e.message.find(part) != std::string::npos; });
  }
  std::vector<std::string> messages(Level level) const {
    std::vector<std::string> out;
    for (const auto& e : entries) {
      if (e.level == level) out.push_back(e.message);
    }
    return out;
  }

  std::vector<Entry> entries;
};

// A log that keeps nothing, for tests and benchmarks that do not look at it.
class SilentLog : public LogSink {
 public:
  void write(Level, const std::string&) override {}
};

}  // namespace tavrin::test
