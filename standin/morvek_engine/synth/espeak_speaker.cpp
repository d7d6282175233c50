#include "synth/espeak_speaker.h"

#include <cstring>
#include <mutex>

#include <espeak-ng/speak_lib.h>

namespace standin {

namespace {

// espeak-ng's own state is global; these mirror it and are only touched under the lock.
struct EspeakState {
  std::mutex mutex;
  bool tried = false;
  int sampleRate = 0;
  std::string error;
};

EspeakState& state() {
  static EspeakState s;
  return s;
}

int collect(short* wav, int count, espeak_EVENT* events) {
  if (events == nullptr) return 0;
  auto* speech = static_cast<EspeakSpeech*>(events->user_data);
  if (speech == nullptr) return 0;
  if (wav != nullptr && count > 0) speech->samples.insert(speech->samples.end(), wav, wav + count);
  for (espeak_EVENT* e = events; e->type != espeakEVENT_LIST_TERMINATED; ++e) {
    if (e->type != espeakEVENT_PHONEME) continue;
    char name[sizeof(e->id.string) + 1] = {};
    std::memcpy(name, e->id.string, sizeof(e->id.string));
    speech->phonemes.push_back({name, static_cast<size_t>(e->sample)});
  }
  return 0;
}

bool initialise(EspeakState& s) {
  if (s.tried) return s.sampleRate > 0;
  s.tried = true;
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, espeakINITIALIZE_PHONEME_EVENTS);
  if (rate <= 0) {
    s.error = "espeak-ng could not be initialised";
    return false;
  }
  espeak_SetSynthCallback(collect);
  s.sampleRate = rate;
  return true;
}

}  // namespace

int EspeakSpeaker::sampleRate() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  initialise(s);
  return s.sampleRate;
}

std::optional<EspeakSpeech> EspeakSpeaker::speak(std::string_view phonemes, std::string_view variant,
                                                 std::string* error) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  auto fail = [&](std::string why) -> std::optional<EspeakSpeech> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!initialise(s)) return fail(s.error);
  const std::string voice = variant.empty() ? std::string("ja") : "ja+" + std::string(variant);
  // Setting the voice before every call also resets what espeak-ng carries over from the call
  // before, so the same phonemes always give the same samples.
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return fail("espeak-ng has no \"" + voice + "\" voice");
  // A flat source: the synthesiser puts every pitch movement in itself.
  espeak_SetParameter(espeakRATE, 175, 0);
  espeak_SetParameter(espeakPITCH, 50, 0);
  espeak_SetParameter(espeakRANGE, 0, 0);
  espeak_SetParameter(espeakVOLUME, 100, 0);
  espeak_SetParameter(espeakWORDGAP, 0, 0);
  const std::string text = "[[" + std::string(phonemes) + "]]";
  EspeakSpeech speech;
  const espeak_ERROR rc = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                       espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &speech);
  if (rc != EE_OK) return fail("espeak-ng refused the phonemes");
  espeak_Synchronize();
  return speech;
}

}  // namespace standin
