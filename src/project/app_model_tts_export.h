#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QCoro/QCoroTask>

#include "app_model/settings/app_settings_save_wave.h"
#include "audio/audio_data_converter.h"
#include "core/app_error.h"
#include "core/audio_data_parameter.h"
#include "core/log/log_sink.h"
#include "core/tuning/tuning_data.h"
#include "project/export_alerts.h"
#include "project/export_synthesizer.h"
#include "voice/character/character.h"

namespace tavrin {

class AtomicFileBatch;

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
    // When set, the files are staged in it and appear when it is committed (bulk exports); otherwise
    // each file is flushed and in place when exportBlock returns.
    AtomicFileBatch* batch = nullptr;
  };

  explicit AppModelTtsExport(Services services)
      : services_(std::move(services)), resampler_(services_.converter.openSession()) {}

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
                                    const std::filesystem::path& path, AtomicFileBatch* batch);
  // Writes `bytes` to `target` (staged in `batch` when there is one), or when it cannot be written,
  // under the alternative name the user accepts. The caller keeps `bytes` until it ends.
  QCoro::Task<void> writeOrOffer(std::filesystem::path target, std::string_view bytes, AtomicFileBatch* batch);

  Services services_;
  // Opened at the first block that needs it and kept: loading the resampler again for every block
  // costs more than resampling it.
  AudioDataConverter::Session resampler_;
};

}  // namespace tavrin
