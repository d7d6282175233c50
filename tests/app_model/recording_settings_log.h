#pragma once

#include <string>
#include <vector>

#include "app_model/settings/settings_log.h"

namespace tavrin::test {

// Keeps every entry with its level, in order.
class RecordingSettingsLog : public SettingsLog {
 public:
  struct Entry {
    std::string level;
    std::string text;
    bool operator==(const Entry&) const = default;
  };

  void info(const std::string& text) override { entries.push_back({"info", text}); }
  void warning(const std::string& text) override { entries.push_back({"warning", text}); }
  void error(const std::string& text) override { entries.push_back({"error", text}); }

  bool has(const std::string& level, const std::string& text) const {
    for (const auto& entry : entries) {
      if (entry.level == level && entry.text == text) return true;
    }
    return false;
  }
  bool hasLevel(const std::string& level) const {
    for (const auto& entry : entries) {
      if (entry.level == level) return true;
    }
    return false;
  }

  std::vector<Entry> entries;
};

}  // namespace tavrin::test
