#include "project/app_model_tts_export.h"

#include <unistd.h>

#include <exception>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/files/atomic_file_batch.h"
#include "project/export_audio_data.h"
#include "project/export_label_data.h"
#include "project/export_text_encoder.h"
#include "project/naming_rule.h"

namespace tavrin {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// True when `bytes` are written to `target` (staged in `batch` when there is one).
bool writeFile(const std::filesystem::path& target, std::string_view bytes, AtomicFileBatch* batch) {
  return (batch ? batch->write(target, bytes) : AtomicFile::write(target, bytes)).ok();
}

}  // namespace

std::filesystem::path AppModelTtsExport::changeExtension(const std::filesystem::path& path,
                                                         const std::string& extension) {
  std::string name = path.filename().string();
  const auto dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return path.parent_path() / (name + "." + extension);
}

bool AppModelTtsExport::canOpenForWriting(const std::filesystem::path& target) {
  std::error_code error;
  const auto status = std::filesystem::status(target, error);
  if (std::filesystem::exists(status)) {
    return std::filesystem::is_regular_file(status) && ::access(target.c_str(), W_OK) == 0;
  }
  const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

QCoro::Task<void> AppModelTtsExport::exportBlock(AudioDataParameter parameter, Character character,
                                                 std::filesystem::path path, int headMs, TuningData tuningData,
                                                 int tailMs, std::string text, Options options) {
  const std::string name = character.name();
  const ExportSynthesizer::Result synthesized =
      co_await services_.synthesizer.synthesize(std::move(character), std::move(tuningData));
  if (synthesized.code == TesmoErrorCode::noLoaded) {
    services_.log.error("音声辞書はロードされていません。\nTTS:\n        Voice: " + name + "\n ");
    co_await services_.alerts.showErrorAlertDialog(fromUtf8("音声辞書がロードされていません。\ncharacter: " + name));
    co_return;
  }
  if (synthesized.code != TesmoErrorCode::ok) throw ExportSynthesisError("TTS:\n        Voice: " + name + "\n");

  const AppSettingsSaveWave settings = services_.settings();
  const bool exportText = options.isExportText.value_or(settings.saveText);
  const bool exportLab = options.isExportLab.value_or(settings.saveLab);
  const GeneralTextEncoding encoding = options.textEncode.value_or(settings.textEncoding);

  std::string failure;
  bool tooLarge = false;
  try {
    if (!options.isBulkMode) {
      services_.alerts.initOverrideAlert();
      services_.alerts.initFailureAlert();
    }
    std::vector<std::uint8_t> audio;
    try {
      audio = ExportAudioData::build(synthesized.data, parameter, headMs, tailMs, resampler_);
    } catch (const ExportTooLargeError& error) {
      // Too long for a WAV file: the audio is left out, the text and label files still follow.
      services_.log.error(std::string("Save Audio Failed.\n    ") + error.what());
      tooLarge = true;
    }
    if (!tooLarge) co_await exportAudioFile(audio, parameter.hasHeader, path, options.batch);
    if (exportText) {
      const ExportTextEncoder::Encoded encoded = ExportTextEncoder::encode(text, encoding);
      if (encoded.replacedCount > 0) {
        services_.log.warning(std::to_string(encoded.replacedCount) + " characters cannot be written in " +
                              ExportTextEncoder::charsetName(encoding) + " and were replaced by \"?\"");
      }
      co_await writeOrOffer(changeExtension(path, "txt"), encoded.bytes, options.batch);
    }
    if (exportLab) {
      const std::string label = ExportLabelData::toLabFileData(synthesized.data.lipSyncMarkerList, headMs);
      co_await writeOrOffer(changeExtension(path, "lab"), label, options.batch);
    }
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (tooLarge) co_await services_.alerts.showFailureByPrivilegeDialog(services_.alerts.isApplyToAll());
  if (!failure.empty()) {
    services_.log.error("Save Audio Failed.\n    " + failure);
  } else if (!tooLarge) {
    services_.log.info("Save Audio Success.");
  }
}

QCoro::Task<void> AppModelTtsExport::exportAudioFile(const std::vector<std::uint8_t>& bytes, bool hasHeader,
                                                     const std::filesystem::path& path, AtomicFileBatch* batch) {
  services_.log.debug(hasHeader ? "wav-pcmヘッダー付与" : "ヘッダー付与なし(raw)");
  co_await writeOrOffer(changeExtension(path, hasHeader ? "wav" : "raw"),
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), batch);
}

QCoro::Task<void> AppModelTtsExport::writeOrOffer(std::filesystem::path target, std::string_view bytes,
                                                  AtomicFileBatch* batch) {
  if (canOpenForWriting(target) && writeFile(target, bytes, batch)) co_return;

  const std::string extension = target.extension().string();
  const std::string base = target.stem().string();
  const std::string alternative = base + "(" + std::to_string(NamingRule::getIncrementedCount(base)) + ")" + extension;
  ExportAlerts& alerts = services_.alerts;
  OverrideAlertDialogResult answer = alerts.rememberedAnswer();
  if (!alerts.isApplyToAll()) {
    answer =
        co_await alerts.showAlertDialog(fromUtf8("「" + target.filename().string() + "」 にアクセスできません。\n「" +
                                                 alternative + "」として書き出ししますか？"));
  }
  if (answer == OverrideAlertDialogResult::skip) co_return;
  const auto alternativePath = target.parent_path() / alternative;
  if (canOpenForWriting(alternativePath) && writeFile(alternativePath, bytes, batch)) co_return;
  co_await alerts.showFailureByPrivilegeDialog(alerts.isApplyToAll());
}

}  // namespace tavrin
