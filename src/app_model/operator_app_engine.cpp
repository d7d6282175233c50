#include "app_model/operator_app_engine.h"

namespace tavrin {

OperatorAppEngine::OperatorAppEngine(std::shared_ptr<EngineOperator> engineOperator)
    : operator_(std::move(engineOperator)), userDictionaryEngine_(*operator_), externalAudioEngine_(*operator_) {}

QCoro::Task<TesmoErrorCode> OperatorAppEngine::tuningDataToAudioRawData(int playbackPosition, EngineCharacter character,
                                                                        TuningData tuningData, int textBlockIndex) {
  return operator_->tuningDataToAudioRawData(playbackPosition, std::move(character), std::move(tuningData),
                                             textBlockIndex);
}

Subscription OperatorAppEngine::listenSynthesizedData(EngineOperator::SynthesizedDataCallback callback) {
  return operator_->getMorvekSynthesizedDataSubjectListener(std::move(callback));
}

QCoro::Task<TesmoErrorCode> OperatorAppEngine::loadSystemDic(std::string key, std::string path,
                                                             SystemDictionaryTypeEnum type) {
  return operator_->loadSystemDic(std::move(key), std::move(path), type);
}

QCoro::Task<TesmoErrorCode> OperatorAppEngine::unloadSystemDic(std::string key, SystemDictionaryTypeEnum type) {
  return operator_->unloadSystemDic(std::move(key), type);
}

QCoro::Task<std::optional<std::string>> OperatorAppEngine::getLangDicVersion(std::string key) {
  return operator_->getLangDicVersion(std::move(key));
}

QCoro::Task<void> OperatorAppEngine::unloadDics(std::vector<std::string> keyList) {
  return operator_->unloadDics(std::move(keyList));
}

}  // namespace tavrin
