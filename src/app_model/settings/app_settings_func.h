#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "app_model/settings/app_settings.h"
#include "core/log/log_sink.h"

namespace tavrin {

// Loads and writes "app_settings.json" in the settings folder. Both run to the end before they
// return; neither reports a failure to its caller: what went wrong goes to the log.
// UI thread only; nothing orders two writes, the last one to finish decides the file.
class AppSettingsFunc {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  static constexpr const char* kFileName = "app_settings.json";

  // `settingsFolder` is the "Preferences" folder of the application-support folder (core's
  // AppVariousPath::_defaultAppSettingsDir once it is set); `log` must outlive this object.
  // `now` gives the local time stamped into the name of a set-aside copy.
  AppSettingsFunc(
      std::filesystem::path settingsFolder, LogSink& log, Clock now = [] { return std::chrono::system_clock::now(); });

  std::filesystem::path settingsPath() const;

  // Always gives a usable tree: the file's settings, or the defaults when the file is missing or
  // broken. A broken file is set aside with its original bytes under a fresh
  // "app_settings_<yyyyMMddHHmm>_broken.json" name before the defaults replace it; a file of a newer
  // major version is set aside the same way and the settings read from it are written back.
  // When the copy cannot be set aside, the file is left alone and the defaults are used in memory.
  AppSettings load() const;

  // Creates the settings folder when missing and replaces the file through a "_temp" sibling, so a
  // failed write leaves the old file as it was. Always stores version "1.6".
  void write(const AppSettings& settings) const;

  // The file's exact bytes for `settings`: compact UTF-8 JSON in the fixed key order.
  static std::string encode(const AppSettings& settings);
  // The settings a file's bytes hold, the map mended as older files need before it is read; its
  // version is not examined. Throws for bytes that are no settings object.
  static AppSettings decode(const std::string& bytes);

 private:
  std::filesystem::path folder_;
  LogSink& log_;
  Clock now_;
};

}  // namespace tavrin
