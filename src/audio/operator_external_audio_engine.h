#pragma once

#include "audio/external_audio_engine.h"
#include "engine/operator/engine_operator.h"

namespace tavrin {

// The external audio items' view of the engine operator. A call the operator cannot make (the
// worker is gone) answers unknownError. The operator must outlive this object and its tasks; UI
// thread only.
class OperatorExternalAudioEngine : public ExternalAudioEngine {
 public:
  explicit OperatorExternalAudioEngine(EngineOperator& engineOperator) : operator_(engineOperator) {}

  QCoro::Task<TesmoErrorCode> loadUserDic(std::string key, std::filesystem::path path,
                                          UserDictionaryTypeEnum type) override;
  QCoro::Task<TesmoErrorCode> unloadUserDic(std::string key, UserDictionaryTypeEnum type) override;
  QCoro::Task<TesmoErrorCode> pathSetAdd(std::string key, std::filesystem::path path) override;
  QCoro::Task<TesmoErrorCode> pathSetRemove(std::string key) override;
  QCoro::Task<ImStrReply> encodeImStr(std::string plain) override;

 private:
  EngineOperator& operator_;
};

}  // namespace tavrin
