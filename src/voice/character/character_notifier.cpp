#include "voice/character/character_notifier.h"

#include <memory>

#include "core/app_error.h"
#include "voice/character/character_func.h"
#include "voice/character/character_settings_controller.h"
#include "voice/character/fusion_func.h"
#include "voice/character/voice_style_func.h"
#include "voice/character/voice_tuning_func.h"

namespace tavrin {

namespace {

Character initialValue(const std::string& key, const CharacterMap& characterMap) {
  if (const Character* known = characterMap.find(key)) return *known;
  return Character().withName(key);
}

}  // namespace

CharacterNotifier::CharacterNotifier(std::string key, CharacterMap& characterMap)
    : key_(std::move(key)),
      characterMap_(characterMap),
      cell_(initialValue(key_, characterMap)),
      savedParameters_(cell_.get().tuning()) {}

void CharacterNotifier::setValue(Character character) {
  characterMap_.set(key_, character);
  cell_.set(std::move(character));
}

void CharacterNotifier::setTuning(VoiceTuning tuning) { setValue(value().withTuning(std::move(tuning))); }

void CharacterNotifier::setVolume(double value) { setTuning(this->value().tuning().withVolume(value)); }
void CharacterNotifier::setSpeed(double value) { setTuning(this->value().tuning().withSpeed(value)); }
void CharacterNotifier::setPitch(double value) { setTuning(this->value().tuning().withPitch(value)); }
void CharacterNotifier::setEmph(double value) { setTuning(this->value().tuning().withEmph(value)); }
void CharacterNotifier::setMiddlePause(int milliseconds) { setTuning(value().tuning().withMiddlePause(milliseconds)); }
void CharacterNotifier::setLongPause(int milliseconds) { setTuning(value().tuning().withLongPause(milliseconds)); }
void CharacterNotifier::setSentencePause(int milliseconds) {
  setTuning(value().tuning().withSentencePause(milliseconds));
}

void CharacterNotifier::setStyle(int index, double value) {
  auto styles = this->value().tuning().styles();
  if (index < 0 || static_cast<std::size_t>(index) >= styles.size()) {
    throw RangeError("Invalid value: Not in inclusive range 0.." +
                     std::to_string(static_cast<long long>(styles.size()) - 1) + ": " + std::to_string(index));
  }
  styles[static_cast<std::size_t>(index)] = styles[static_cast<std::size_t>(index)].withValue(value);
  setTuning(this->value().tuning().withStyles(std::move(styles)));
}

void CharacterNotifier::initParameters() {
  const VoiceTuning defaults = VoiceTuningFunc::toInitialized(value().tuning());
  setTuning(value().tuning().withStyles(defaults.styles()));
  setTuning(value()
                .tuning()
                .withVolume(defaults.volume())
                .withSpeed(defaults.speed())
                .withPitch(defaults.pitch())
                .withEmph(defaults.emph()));
  setTuning(value()
                .tuning()
                .withMiddlePause(defaults.middlePause())
                .withLongPause(defaults.longPause())
                .withSentencePause(defaults.sentencePause()));
}

void CharacterNotifier::restoreParameters() { setTuning(savedParameters_); }

void CharacterNotifier::saveParameters() {
  savedParameters_ = value().tuning();
  setValue(value());
}

bool CharacterNotifier::isSavedParameter() const { return value().tuning() == savedParameters_; }

void CharacterNotifier::setFusion(std::vector<std::string> additionalNameList, std::string pitchBase,
                                  const VoiceAssetManager& voices, ProjectCharacterSettings& project) {
  Fusion fusion(std::move(additionalNameList), std::move(pitchBase));
  const auto fused = FusionFunc::additional(fusion, voices);
  const VoiceAsset styleVoice = fused.empty() ? CharacterFunc::voice(value(), voices) : fused.front();
  const Character next = value()
                             .withFusion(std::move(fusion))
                             .withTuning(value().tuning().withStyles(VoiceStyleFunc::fusionForm(styleVoice)));
  setValue(next);
  auto& settings = project.characterSettings();
  settings.update(next, MaintainUnknownStyles::drop);
  settings.save();
}

void CharacterNotifier::setIllust(const std::string& path, LogSink* log, ProjectCharacterSettings& project) {
  const Character next = value().withUserIllust(std::make_shared<const IllustModel>(path, log));
  setValue(next);
  auto& settings = project.characterSettings();
  settings.update(next, MaintainUnknownStyles::maintain);
  settings.save();
}

}  // namespace tavrin
