#pragma once

#include <string>

namespace tavrin {

// Where the settings file reports what it did, one text per entry. At start-up an adapter over the
// application log (MyLogger from the registry) is passed in; tests pass a recorder.
// UI thread only.
class SettingsLog {
 public:
  virtual ~SettingsLog() = default;
  virtual void info(const std::string& text) = 0;
  virtual void warning(const std::string& text) = 0;
  virtual void error(const std::string& text) = 0;
};

}  // namespace tavrin
