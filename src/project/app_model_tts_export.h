#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "app_model/settings/app_settings_save_wave.h"
#include "core/app_error.h"
#include "core/audio_data_parameter.h"
#include "core/log_sink.h"
#include "core/tuning/tuning_data.h"
#include "project/export_alerts.h"
#include "project/export_synthesizer.h"
#include "voice/character/character.h"

namespace tavrin {

class AudioDataConverter;

// A synthesis that failed for another reason than a voice dictionary that is not loaded.
class ExportSynthesisError : public AppError {
 public:
  using AppError::AppError;
};

// The speech part's export of one block: has the block's tuning synthesised and writes the audio
// file (WAV, or raw PCM for the pieces of a combined file) and, when asked, its text and label
// files. A file that cannot be written is offered under another name (or skipped) through the
// override alert. Every file goes to a sibling first and is renamed over the target. UI thread only.
class AppModelTtsExport {
 public:
  struct Services {
    ExportSynthesizer& synthesizer;
    ExportAlerts& alerts;
    const AudioDataConverter& converter;
    LogSink& log;
    // The settings as stored now.
    std::function<AppSettingsSaveWave()> settings;
  };

  // What is left as none is taken from the settings.
  struct Options {
    bool isBulkMode = false;
    std::optional<bool> isExportText;
    std::optional<bool> isExportLab;
    std::optional<GeneralTextEncoding> textEncode;
  };

  explicit AppModelTtsExport(Services services) : services_(std::move(services)) {}

  // Synthesises `tuningData` with `character`'s voice and writes the files beside `path` (its
  // extension replaced). Throws ExportSynthesisError only for a failed synthesis; a voice
  // dictionary that is not loaded is shown in the error alert and writes nothing; failures while
  // writing are logged and answered by the alerts.
  QCoro::Task<void> exportBlock(AudioDataParameter parameter, Character character, std::filesystem::path path,
                                int headMs, TuningData tuningData, int tailMs, std::string text, Options options);

  // The file name's extension (from its last ".") replaced by `extension`, or added; folders are
  // never changed.
  static std::filesystem::path changeExtension(const std::filesystem::path& path, const std::string& extension);

  // Whether `target` can be written: an existing writable file, or a new name in a writable folder.
  static bool canOpenForWriting(const std::filesystem::path& target);

 private:
  QCoro::Task<void> exportAudioFile(const std::vector<std::uint8_t>& bytes, bool hasHeader,
                                    const std::filesystem::path& path);
  // Writes `bytes` to `target`, or when it cannot be written, under the alternative name the user
  // accepts.
  QCoro::Task<void> writeOrOffer(std::filesystem::path target, std::string bytes);

  Services services_;
};

}  // namespace tavrin
