#include "user_dictionary_editor/phrase_dictionary_edit_register_controller.h"

namespace tavrin {

PhraseDictionaryEditRegisterController::PhraseDictionaryEditRegisterController()
    : editor_(std::make_unique<TuningDataEditorController>(history_)),
      tuningEditData_(TuningData({}, ContentTypeEnum::imkana), SerifSliderParameter()) {}

TuningDataEditorController& PhraseDictionaryEditRegisterController::openEditor(TuningDataEditorInit init) {
  editor_ = std::make_unique<TuningDataEditorController>(history_, std::move(init));
  return *editor_;
}

void PhraseDictionaryEditRegisterController::initializeVolume() {
  notifier().clearParameter(MoraParameterType::volume);
  notifier().setVolumeBar(0.0);
}

void PhraseDictionaryEditRegisterController::initializeSpeed() {
  notifier().clearParameter(MoraParameterType::speed);
  notifier().setSpeedBar(0.0);
}

void PhraseDictionaryEditRegisterController::initializePitch() {
  notifier().clearParameter(MoraParameterType::pitch);
  notifier().setPitchBar(0.0);
}

void PhraseDictionaryEditRegisterController::initializeEmph() {
  notifier().clearParameter(MoraParameterType::emph);
  notifier().setEmphBar(0.0);
}

void PhraseDictionaryEditRegisterController::initializeStyle(const std::string& styleId) {
  notifier().clearParameter(MoraParameterType::style, styleId);
  notifier().setStyleBar(styleId, 0.0);
}

void PhraseDictionaryEditRegisterController::initializeSliders(const std::vector<std::string>& styleIds) {
  initializeVolume();
  initializeSpeed();
  initializePitch();
  initializeEmph();
  notifier().clearParameter(MoraParameterType::style);
  for (const auto& id : styleIds) notifier().setStyleBar(id, 0.0);
}

void PhraseDictionaryEditRegisterController::deletePauses() {
  const TuningData& tuning = tuningEditData_.internalTuning();
  std::vector<Sentence> sentences;
  sentences.reserve(tuning.sentenceList().size());
  for (const auto& sentence : tuning.sentenceList()) {
    std::vector<AccentPhrase> phrases;
    phrases.reserve(sentence.accentList().size());
    for (const auto& phrase : sentence.accentList()) phrases.push_back(phrase.withPause(Pause(PauseTypeEnum::none, 0)));
    sentences.push_back(sentence.withAccentList(std::move(phrases)));
  }
  editor_->updateState({.diffInternalTuning = TuningData(std::move(sentences), tuning.contentType())});
}

}  // namespace tavrin
