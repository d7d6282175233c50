#include "engine/internal/synthesis.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/internal/morvek/callback_sink.h"
#include "engine/internal/morvek/im_kana.h"
#include "engine/internal/morvek/im_phoneme.h"
#include "engine/internal/morvek/talker_config.h"
#include "engine/internal/morvek/wait.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

MorvekIsolateResult stepResult(std::string step, ErrorCode code, std::string message = {}, Json data = Json::object()) {
  return MorvekIsolateResult(std::move(step), IsolateProcessEnum::complete, "", code, std::move(message),
                             std::move(data));
}

MorvekIsolateResult stepResult(std::string step, ErrorCode code, std::string message, MorvekTextData data) {
  return MorvekIsolateResult(std::move(step), IsolateProcessEnum::complete, "", code, std::move(message),
                             MorvekIsolateResult::TypedData(std::move(data)));
}

double clampMasterVolume(double value) {
  if (std::isnan(value)) return value;
  return std::clamp(value, 0.0, 8.0);
}

}  // namespace

MorvekIsolateResult Synthesis::prepareTalker(const std::shared_ptr<MorvekBinding>& binding, Talker& talker,
                                             const TalkerPreparation& p) {
  TalkerConfig config(binding);

  if (p.isFusion) {
    if (p.baseKey.empty() || p.additionalKey.empty() || !p.level) {
      throw std::invalid_argument("ボイスフュージョンに必要な値が不足しています");
    }
    const ErrorCode merged = talker.generateMergedVoiceDic(p.vaxovdicKey, p.baseKey, p.additionalKey, *p.level);
    if (merged != ErrorCode::ok && merged != ErrorCode::alreadyLoaded) {
      return stepResult("talker.generateMergedVoiceDic", merged, "ボイスフュージョンに失敗し、中断されました。");
    }
  }

  struct Step {
    const char* name;
    const char* message;
    std::function<ErrorCode()> run;
  };
  const TalkerTuning& t = p.tuning;
  const std::string styles = t.styleColorText();
  const Step steps[] = {
      {"talker.selectLangDic", "音声合成イベントは言語辞書のセットに失敗し、中断されました。",
       [&] { return talker.selectLangDic(p.vaxoldicKey); }},
      {"talker.selectVoiceDic", "音声合成イベントは音声辞書のセットに失敗し、中断されました。",
       [&] { return talker.selectVoiceDic(p.vaxovdicKey); }},
      {"talkerConfig.setVolume", "音声合成イベントは発話音量の更新に失敗し、中断されました。",
       [&] { return config.setVolume(t.volume); }},
      {"talkerConfig.setMasterVolume", "音声合成イベントは音量補正の更新に失敗し、中断されました。",
       [&] { return config.setMasterVolume(clampMasterVolume(p.masterVolume)); }},
      {"talkerConfig.setRate", "音声合成イベントは発話速度の更新に失敗し、中断されました。",
       [&] { return config.setRate(t.speed); }},
      {"talkerConfig.setPitch", "音声合成イベントは音の高さの更新に失敗し、中断されました。",
       [&] { return config.setPitch(t.pitch); }},
      {"talkerConfig.setEmph", "音声合成イベントは抑揚の更新に失敗し、中断されました。",
       [&] { return config.setEmph(t.emph); }},
      {"talkerConfig.setWaitTime", "音声合成イベントは中ポーズの更新に失敗し、中断されました。",
       [&] { return config.setWaitTime(Wait::middle, t.middlePause); }},
      {"talkerConfig.setWaitTime", "音声合成イベントは長ポーズの更新に失敗し、中断されました。",
       [&] { return config.setWaitTime(Wait::long_, t.longPause); }},
      {"talkerConfig.setWaitTime", "音声合成イベントは文末ポーズの更新に失敗し、中断されました。",
       [&] { return config.setWaitTime(Wait::eos, t.sentencePause); }},
      {"talkerConfig.setStyleColor", "音声合成イベントは感情値の更新に失敗し、中断されました。",
       [&] { return config.setStyleColor(styles); }},
      {"talkerConfig.setMarkerMode", "音声合成イベントはマーカーモード（リップシンク）の更新に失敗し、中断されました。",
       [&] { return config.setMarkerMode(MarkerType::lipsync); }},
      {"talkerConfig.setMarkerMode", "音声合成イベントはマーカーモード（ブックマーク）の更新に失敗し、中断されました。",
       [&] { return config.setMarkerMode(MarkerType::bookmark); }},
      {"talkerConfig.setDefaultConfig", "音声合成イベントはパラメータの反映に失敗し、中断されました。",
       [&] { return talker.setDefaultConfig(config); }},
  };
  for (const auto& step : steps) {
    const ErrorCode code = step.run();
    if (code != ErrorCode::ok) return stepResult(step.name, code, step.message);
  }
  return stepResult("finish", ErrorCode::ok);
}

MorvekIsolateResult Synthesis::textToJsonImStr(const std::shared_ptr<MorvekBinding>& binding, Talker& talker,
                                               const std::string& vaxoldicKey, const std::string& text) {
  ImKana kana(binding);
  const Json empty = {{"jsonImStr", kEmptyImKana}};
  const ErrorCode selected = talker.selectLangDic(vaxoldicKey);
  if (selected != ErrorCode::ok) {
    return stepResult("selectLangDic", selected, "言語処理イベントは言語辞書のセットに失敗し、中断されました。", empty);
  }
  const ErrorCode compiled = talker.compileToImKana(kana, text);
  if (compiled != ErrorCode::ok) {
    return stepResult("compileToImKana", compiled, "言語処理イベントは言語処理に失敗し、中断されました。", empty);
  }
  return stepResult("finish", ErrorCode::ok, {}, MorvekTextData{"jsonImStr", kana.getJson()});
}

MorvekIsolateResult Synthesis::imKanaToImPhoneme(const std::shared_ptr<MorvekBinding>& binding, Talker& talker,
                                                 OutEventHandler& handler, UserData& userData,
                                                 const std::string& jsonImKanaStr) {
  CallbackSink sink = CallbackSink::createSink(binding, handler, &userData, OutEventHandlerMode::sync);
  try {
    const ErrorCode code = talker.setSink(sink);
    if (code != ErrorCode::ok) {
      return stepResult("setSink", code,
                        "音声合成イベントはmorvek.CallbackSink オブジェクトの設定に失敗し、中断されました。");
    }
  } catch (const std::exception& error) {
    return stepResult("setSink", ErrorCode::internalError, error.what());
  }
  ImKana kana = ImKana::fromJson(binding, jsonImKanaStr);
  ImPhoneme phoneme(binding);
  ErrorCode code;
  try {
    code = talker.compileToImPhoneme(phoneme, kana);
  } catch (const std::exception& error) {
    return stepResult("compileToImPhoneme", ErrorCode::internalError, error.what());
  }
  if (code != ErrorCode::ok) {
    return stepResult("compileToImPhoneme", code, "中間カナから中間音素への変換処理に失敗し、中断されました。");
  }
  return stepResult("finish", ErrorCode::ok, {}, MorvekTextData{"jsonImPhonemeStr", phoneme.getJson()});
}

std::vector<LipSyncMarker> Synthesis::lipSyncMarkersOf(const std::vector<MarkerEventInfo>& markers, int sampleRate) {
  std::vector<LipSyncMarker> lipSync;
  for (const auto& marker : markers) {
    if (marker.type != MarkerType::lipsync) continue;
    lipSync.push_back(LipSyncMarker{marker.phoneme, marker.audioSamplePos,
                                    static_cast<double>(marker.audioSamplePos) * 1000.0 / sampleRate});
  }
  return lipSync;
}

MorvekIsolateResult Synthesis::jsonImStrToJsonSynthesizedData(const std::shared_ptr<MorvekBinding>& binding,
                                                              Talker& talker, OutEventHandler& handler,
                                                              UserData& userData, const ChunkCallback& callback,
                                                              const std::string& jsonImStr, int sampleRate,
                                                              std::size_t sentenceOffset, std::size_t timelineOffset,
                                                              OutEventHandlerMode mode) {
  try {
    auto onEvent = [&callback, sampleRate](OutEventId event, UserData& block, OutEventData* data) {
      if (!data) return;
      const double msec = (static_cast<double>(data->audioRawData.size()) / 2.0) / (sampleRate / 1000.0);
      std::vector<LipSyncMarker> lipSync = lipSyncMarkersOf(data->markerList, sampleRate);
      MorvekSynthesisData chunk{std::move(data->talkerId), std::move(data->audioRawData), std::move(data->markerList),
                                std::move(lipSync)};
      callback(event, std::move(chunk));
      block.unitTotalMsec += msec;
    };

    // The handler outlives this run; it must not keep a callback that points into it.
    struct ClearCallback {
      OutEventHandler& handler;
      ~ClearCallback() { handler.setCallback({}); }
    } clearCallback{handler};
    std::optional<CallbackSink> sink;
    try {
      sink.emplace(CallbackSink::createSink(binding, handler, &userData, mode, onEvent));
    } catch (const std::exception& error) {
      return stepResult("createSink", ErrorCode::internalError, error.what());
    }
    try {
      const ErrorCode code = talker.setSink(*sink);
      if (code != ErrorCode::ok) {
        return stepResult("setSink", code,
                          "音声合成イベントはmorvek.CallbackSink オブジェクトの設定に失敗し、中断されました。");
      }
    } catch (const std::exception& error) {
      return stepResult("setSink", ErrorCode::internalError, error.what());
    }

    ErrorCode code;
    try {
      ImPhoneme phoneme(binding);
      ImKana kana = ImKana::fromJson(binding, jsonImStr);
      code = talker.talkByImKanaOffset(phoneme, kana, sentenceOffset, timelineOffset);
    } catch (const std::exception& error) {
      return stepResult("talkByImKanaOffset", ErrorCode::internalError, error.what());
    }
    if (code != ErrorCode::ok && code != ErrorCode::userCanceled) {
      return stepResult("talkByImKanaOffset", code, "音声合成イベントは音声合成処理に失敗し、中断されました。");
    }
    // The talk call has returned, so the run is over whether or not the engine reported `end`.
    return stepResult("finish", code);
  } catch (const std::exception& error) {
    return stepResult("any(exception)", ErrorCode::internalError,
                      std::string("音声合成イベントは例外が発生し、中断されました。\n") + error.what());
  }
}

}  // namespace tavrin
