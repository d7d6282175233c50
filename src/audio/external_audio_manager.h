#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <QCoro/QCoroTask>

#include "audio/external_audio_engine.h"
#include "audio/external_audio_entry.h"
#include "audio/external_audio_settings.h"
#include "core/log/log_sink.h"

namespace tavrin {

// Brings the external audio items of a settings file to the engine: the enabled items become the
// entries of a keyword dictionary (loaded as a phrase dictionary) and their audio files are
// registered in the engine's path set under their keys. It never changes the items: it reads them,
// writes a default file when there is none, and writes a copy with the audio files beside it for a
// project-folder export. Files are written through AtomicFile. Created once by the application
// model; UI thread only. Overlapping calls are not guarded against.
class ExternalAudioManager {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // `ekdicPath`: the keyword dictionary file, rewritten at every load; its path is also its key in
  // the engine. `now` stamps the name of a settings file set aside.
  ExternalAudioManager(
      ExternalAudioEngine& engine, LogSink& log, std::filesystem::path ekdicPath,
      Clock now = [] { return std::chrono::system_clock::now(); });

  // Reads the settings file (writing the default one when it is missing), takes the previous
  // items' keys out of the path set and unloads the previous dictionary, then writes, loads and
  // registers the new ones. Every step runs even when the one before it failed.
  QCoro::Task<void> load(std::filesystem::path settingsFile);

  // The settings of the file: the defaults when it is missing (and then written), unreadable, or
  // of an unsupported version; a file that cannot be used is first set aside under
  // "external_audio_<yyyyMMddHHmm>_broken.json" (copied, or moved when its bytes cannot be read)
  // and then replaced by the defaults, or left as it is when it cannot be set aside. Logs the outcome.
  ExternalAudioSettings readSettingJsonFile(const std::filesystem::path& path);
  // Writes the settings as version "1.0", creating the file's folder; logs the outcome.
  void write(const std::filesystem::path& path, const ExternalAudioSettings& settings);

  // Writes the keyword dictionary: the header, then one entry per enabled item whose key is
  // acceptable (refused keys are logged and left out).
  QCoro::Task<void> createEkdic(std::optional<ExternalAudioSettings> settings);
  static std::vector<ExternalAudioEntry> externalAudioItemListToEntryList(const std::vector<ExternalAudioItem>& items);
  QCoro::Task<void> loadEkdic();
  QCoro::Task<void> unloadEkdic();
  // Registers each enabled item's audio file under its key, one after the other.
  QCoro::Task<void> bulkPathSet(std::optional<ExternalAudioSettings> settings);

  // Writes a copy of the loaded settings to `settingsFile` with every item's audio copied into the
  // folder "resources" beside it ("name(2).ext" and so on when the name is taken) and its path made
  // the relative URI of the copy. Failures to copy or write are thrown to the caller.
  void writeAsExportFormat(const std::filesystem::path& settingsFile);

  const std::optional<std::filesystem::path>& settingsPath() const { return settingsPath_; }
  const std::optional<ExternalAudioSettings>& settings() const { return settings_; }
  const std::filesystem::path& ekdicPath() const { return ekdicPath_; }

 private:
  // The audio file an item's stored path names; a relative one lies in the settings file's folder.
  // Throws ArgumentError for a path that is not a local file URI reference.
  std::filesystem::path resolvedPath(const ExternalAudioItem& item) const;
  std::string ekdicKey() const { return ekdicPath_.string(); }
  // Sets the unusable settings file aside (`bytes`: its content, when it could be read) and writes
  // the defaults in its place.
  void replaceUnusable(const std::filesystem::path& path, const std::optional<std::string>& bytes);

  ExternalAudioEngine& engine_;
  LogSink& log_;
  std::filesystem::path ekdicPath_;
  std::optional<std::filesystem::path> settingsPath_;
  std::optional<ExternalAudioSettings> settings_;
  Clock now_;
};

}  // namespace tavrin
