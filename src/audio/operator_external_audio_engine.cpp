#include "audio/operator_external_audio_engine.h"

#include <exception>

namespace tavrin {

namespace {

QCoro::Task<TesmoErrorCode> codeOrUnknown(QCoro::Task<TesmoErrorCode> call) {
  try {
    co_return co_await std::move(call);
  } catch (const std::exception&) {
    co_return TesmoErrorCode::unknownError;
  }
}

}  // namespace

QCoro::Task<TesmoErrorCode> OperatorExternalAudioEngine::loadUserDic(std::string key, std::filesystem::path path,
                                                                     UserDictionaryTypeEnum type) {
  return codeOrUnknown(operator_.loadUserDic(std::move(key), path.string(), type));
}

QCoro::Task<TesmoErrorCode> OperatorExternalAudioEngine::unloadUserDic(std::string key, UserDictionaryTypeEnum type) {
  return codeOrUnknown(operator_.unloadUserDic(std::move(key), type));
}

QCoro::Task<TesmoErrorCode> OperatorExternalAudioEngine::pathSetAdd(std::string key, std::filesystem::path path) {
  return codeOrUnknown(operator_.pathSetAdd(std::move(key), path.string()));
}

QCoro::Task<TesmoErrorCode> OperatorExternalAudioEngine::pathSetRemove(std::string key) {
  return codeOrUnknown(operator_.pathSetRemove(std::move(key)));
}

QCoro::Task<ImStrReply> OperatorExternalAudioEngine::encodeImStr(std::string plain) {
  try {
    co_return ImStrReply{co_await operator_.encodeImStr(std::move(plain)), ""};
  } catch (const std::exception& error) {
    const std::string message = error.what();
    co_return ImStrReply{"", message.empty() ? std::string("encode failed") : message};
  }
}

}  // namespace tavrin
