#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "core/log/log_sink.h"
#include "voice/character/character_settings.h"

namespace tavrin {

// What reading may do with a file that is there and readable but is no character settings file.
enum class BrokenFileRepair {
  // Copy its bytes aside and replace it with the default settings (the application's own file).
  repair,
  // Leave it alone and fail (a file that a project names: it may be anything).
  refuse,
};

// Reads and writes the character settings file ("characters.vpcx"). Holds no state of its own; the
// path is given on every call. Writes go through a sibling that is renamed over the file, so a failed
// write leaves the previous file whole. UI thread; every call blocks until the file work is done.
class CharacterSettingsManager {
 public:
  static constexpr const char* brokenExtension = "vpcx";

  using Clock = std::function<std::chrono::system_clock::time_point()>;

  explicit CharacterSettingsManager(
      LogSink& log, Clock now = [] { return std::chrono::system_clock::now(); });

  // A missing file is created with the default settings, which are returned. A malformed file is copied
  // aside (its original bytes, under "<name>_<yyyyMMddHHmm>_broken.vpcx", never over an earlier copy) and
  // replaced with the default settings, which are returned; with BrokenFileRepair::refuse it is left
  // alone instead and CharacterSettingsFileError is thrown. A file that exists but cannot be read, or a
  // malformed one that cannot be copied aside, is left alone and CharacterSettingsFileError is thrown.
  CharacterSettings read(const std::filesystem::path& path, BrokenFileRepair repair = BrokenFileRepair::repair) const;

  // Creates missing folders and writes the settings with version "2.1". Never throws; a failure is
  // logged and returned as false.
  bool write(const std::filesystem::path& path, const CharacterSettings& settings) const;

  // The file's bytes: compact JSON, keys in record order.
  static std::string encode(const CharacterSettings& settings);

 private:
  LogSink& log_;
  Clock now_;
};

}  // namespace tavrin
