#pragma once

#include <memory>

#include "app_model/app_engine.h"
#include "audio/operator_external_audio_engine.h"
#include "user_dictionary/operator_user_dictionary_engine.h"

namespace tavrin {

// The application's engine: the engine operator and its worker.
class OperatorAppEngine : public AppEngine {
 public:
  explicit OperatorAppEngine(std::shared_ptr<EngineOperator> engineOperator);

  QCoro::Task<void> init() override { return operator_->init(); }
  QCoro::Task<void> abort() override { return operator_->abort(); }
  QCoro::Task<void> dispose() override { return operator_->dispose(); }
  QCoro::Task<TesmoErrorCode> tuningDataToAudioRawData(int playbackPosition, EngineCharacter character,
                                                       TuningData tuningData, int textBlockIndex) override;
  QCoro::Task<std::vector<std::string>> getSplitTextList(std::string text) override {
    return operator_->getSplitTextList(std::move(text));
  }
  Subscription listenSynthesizedData(EngineOperator::SynthesizedDataCallback callback) override;
  UserDictionaryEngine& userDictionaryEngine() override { return userDictionaryEngine_; }
  ExternalAudioEngine& externalAudioEngine() override { return externalAudioEngine_; }
  std::shared_ptr<EngineOperator> engineOperator() override { return operator_; }

  QCoro::Task<TesmoErrorCode> loadSystemDic(std::string key, std::string path, SystemDictionaryTypeEnum type) override;
  QCoro::Task<TesmoErrorCode> unloadSystemDic(std::string key, SystemDictionaryTypeEnum type) override;
  QCoro::Task<std::optional<std::string>> getLangDicVersion(std::string key) override;
  QCoro::Task<void> unloadDics(std::vector<std::string> keyList) override;

 private:
  std::shared_ptr<EngineOperator> operator_;
  OperatorUserDictionaryEngine userDictionaryEngine_;
  OperatorExternalAudioEngine externalAudioEngine_;
};

}  // namespace tavrin
