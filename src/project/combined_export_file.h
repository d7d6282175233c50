#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>
#include <QDateTime>

#include "app_model/settings/app_settings_save_wave.h"
#include "core/log/log_sink.h"
#include "project/combined_audio_stream.h"
#include "project/export_alerts.h"

namespace tavrin {

// The last step of a combined export: joins the raw PCM of the exported blocks into one WAV file
// and, when text files are asked for, their texts into one text file, names them after the naming
// rule or the blocks' texts, and deletes the folder of the pieces on every way out. Each file
// replaces its target only once complete, so an existing file stays whole until then. UI thread
// only.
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

  // The joined samples and the texts of the exported blocks, in block order, wherever they are.
  class Pieces {
   public:
    virtual ~Pieces() = default;
    // The bytes of all samples; throws when they cannot all be had.
    virtual std::uint64_t dataLength() const = 0;
    virtual std::size_t textCount() const = 0;
    // Throws when the text cannot be read.
    virtual std::string text(std::size_t index) const = 0;
    // `header` and then every sample into `target`, which is replaced whole or left as it was.
    // Throws on failure.
    virtual void writeAudio(const std::filesystem::path& target, const std::vector<std::uint8_t>& header) = 0;
  };

  explicit CombinedExportFile(Services services) : services_(std::move(services)) {}

  // Joins the pieces written as files: `audioPieces` and `textPieces` hold one entry per exported
  // block, in block order. Never throws for a failure it can report: that is logged and shown in
  // the access failure alert.
  QCoro::Task<void> combineExportAudioFiles(std::filesystem::path exportDirectory,
                                            std::vector<std::filesystem::path> audioPieces,
                                            std::filesystem::path tempFolder,
                                            std::vector<std::filesystem::path> textPieces);
  // The same for samples appended to `audio` while the run went on, with the blocks' `texts`.
  QCoro::Task<void> combineExportAudio(std::filesystem::path exportDirectory, CombinedAudioStream& audio,
                                       std::vector<std::string> texts);

  // The combined files' path without extension.
  std::filesystem::path exportFilePathWithoutExtension(const AppSettingsSaveWave& settings,
                                                       const std::filesystem::path& exportDirectory,
                                                       const Pieces& pieces) const;

 private:
  enum class Kind { audio, text };
  QCoro::Task<void> combine(const std::filesystem::path& exportDirectory, Pieces& pieces);
  // False when the user chose to write nothing more.
  QCoro::Task<bool> writeKind(Kind kind, const AppSettingsSaveWave& settings, const std::filesystem::path& name,
                              const std::filesystem::path& exportDirectory, Pieces& pieces, std::uint64_t dataLength);

  Services services_;
};

}  // namespace tavrin
