#pragma once

#include "app_model/settings/settings_log.h"
#include "core/log_sink.h"
#include "user_dictionary/user_dictionary_log.h"

namespace tavrin::app_model_internal {

// The settings file's and the user dictionaries' log, written to the application's log.
class LogSinkAdapter : public SettingsLog, public UserDictionaryLog {
 public:
  explicit LogSinkAdapter(LogSink& log) : log_(log) {}
  void info(const std::string& text) override { log_.info(text); }
  void warning(const std::string& text) override { log_.warning(text); }
  void error(const std::string& text) override { log_.error(text); }

 private:
  LogSink& log_;
};

}  // namespace tavrin::app_model_internal
