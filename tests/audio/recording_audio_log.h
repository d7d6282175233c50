/*
 * Test double for AudioLog that collects messages in a public vector, which a test can compare
 * directly, search for an exact text at a level, or search for a fragment at any level.
 */
#pragma once

#include <string>
#include <vector>

#include "audio/audio_log.h"

namespace tavrin::test {

// Keeps every entry with its level, in order.
class RecordingAudioLog : public AudioLog {
 public:
  struct Entry {
    Level level;
    std::string text;
    bool operator==(const Entry&) const = default;
  };

  void write(Level level, const std::string& message) override { entries.push_back({level, message}); }

  bool has(Level level, const std::string& text) const {
    for (const auto& entry : entries) {
      if (entry.level == level && entry.text == text) return true;
    }
    return false;
  }
  // An empty part matches as soon as there is one entry.
  bool containsText(const std::string& part) const {
    for (const auto& entry : entries) {
      if (entry.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<Entry> entries;
};

}  // namespace tavrin::test
