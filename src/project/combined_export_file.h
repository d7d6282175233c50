#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>
#include <QDateTime>

#include "app_model/settings/app_settings_save_wave.h"
#include "core/log/log_sink.h"
#include "project/export_alerts.h"

namespace tavrin {

// The last step of a combined export: joins the raw PCM pieces of the exported blocks into one WAV
// file and, when text files are asked for, their texts into one text file, names them after the
// naming rule or the blocks' texts, and deletes the folder of the pieces on every way out. Each
// file is written to a sibling and renamed over its target only once complete, so an existing file
// stays whole until then. UI thread only.
class CombinedExportFile {
 public:
  struct Services {
    ExportAlerts& alerts;
    LogSink& log;
    std::function<AppSettingsSaveWave()> settings;
    // The name of the open project for the {Project} token.
    std::function<std::string()> projectName;
    // The moment for the date and time tokens; nothing when it cannot be had.
    std::function<std::optional<QDateTime>()> now;
  };

  explicit CombinedExportFile(Services services) : services_(std::move(services)) {}

  // `audioPieces` and `textPieces` hold one entry per exported block, in block order. Never
  // throws for a failure it can report: that is logged and shown in the access failure alert.
  QCoro::Task<void> combineExportAudioFiles(std::filesystem::path exportDirectory,
                                            std::vector<std::filesystem::path> audioPieces,
                                            std::filesystem::path tempFolder,
                                            std::vector<std::filesystem::path> textPieces);

  // The combined files' path without extension.
  std::filesystem::path exportFilePathWithoutExtension(const AppSettingsSaveWave& settings,
                                                       const std::filesystem::path& exportDirectory,
                                                       const std::vector<std::filesystem::path>& textPieces) const;

 private:
  enum class Kind { audio, text };
  // False when the user chose to write nothing more.
  QCoro::Task<bool> writeKind(Kind kind, const AppSettingsSaveWave& settings, const std::filesystem::path& name,
                              const std::filesystem::path& exportDirectory,
                              const std::vector<std::filesystem::path>& audioPieces,
                              const std::vector<std::filesystem::path>& textPieces, std::uint64_t dataLength);

  Services services_;
};

}  // namespace tavrin
