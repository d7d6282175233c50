#pragma once

#include <string>

namespace tavrin {

// The log as a module writes to it. The application's log stands behind it (MyLoggerLogSink);
// tests record. UI thread only.
class LogSink {
 public:
  enum class Level { debug, info, warning, error };

  virtual ~LogSink() = default;
  virtual void write(Level level, const std::string& message) = 0;

  void debug(const std::string& message) { write(Level::debug, message); }
  void info(const std::string& message) { write(Level::info, message); }
  void warning(const std::string& message) { write(Level::warning, message); }
  void error(const std::string& message) { write(Level::error, message); }
};

}  // namespace tavrin
