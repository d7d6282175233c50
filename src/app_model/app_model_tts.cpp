#include "app_model/app_model_tts.h"

#include <QString>
#include <nlohmann/json.hpp>

#include "engine/operator/tesmo_error_code.h"

namespace tavrin {

namespace {

bool isBlankText(const std::string& text) { return QString::fromStdString(text).trimmed().isEmpty(); }

}  // namespace

AppModelTTS::AppModelTTS(AppEngine& engine, LogSink& log, AppAlerts& alerts, const AppLocalizations& texts,
                         Speaker speaker, OnFailure onFailure)
    : engine_(engine),
      log_(log),
      alerts_(alerts),
      texts_(texts),
      speaker_(std::move(speaker)),
      onFailure_(std::move(onFailure)) {}

QCoro::Task<void> AppModelTTS::play(int playbackPosition, Character character, TuningData tuningData,
                                    int textBlockIndex, std::optional<std::string> text) {
  if (text && isBlankText(*text)) co_return;
  const std::string name = character.name();
  if (tuningData.sentenceList().empty()) {
    log_.info("TTS:\n        Voice: " + name + "\n        Sentence is empty.");
    co_return;
  }
  const std::string shownText = text.value_or("");
  EngineCharacter speaker = speaker_(character);
  TesmoErrorCode code = TesmoErrorCode::ok;
  try {
    code = co_await engine_.tuningDataToAudioRawData(playbackPosition, std::move(speaker), tuningData, textBlockIndex);
  } catch (const std::exception&) {
    // A request that could not be made says nothing here.
    co_return;
  }
  switch (code) {
    case TesmoErrorCode::ok:
      co_return;
    case TesmoErrorCode::noLoaded:
      log_.debug("音声辞書はロードされていません。\nTTS:\n        Voice: " + name + "\n        text: " + shownText);
      co_return;
    case TesmoErrorCode::userCanceled:
      log_.debug("合成がキャンセルされました。\nTTS:\n        Voice: " + name + "\n        text: " + shownText);
      co_return;
    default:
      break;
  }
  log_.debug("TTS:\n        Voice: " + character.toJson().dump() + "\n        serifTuning: " + tuningData.toString());
  // Raising this to the fatal-error handler would leave the run's playing state stuck: the run is
  // ended here and the user is told.
  log_.error("TTS:\n        Voice: " + name + "\n        text: " + shownText + "\n        " +
             TesmoErrorCodeFunc::qualifiedName(code));
  alerts_.showErrorAlertDialog(
      texts_.messageSynthesisFailed(QString::fromStdString(name), QString::fromStdString(shownText)).toStdString());
  if (onFailure_) onFailure_();
}

}  // namespace tavrin
