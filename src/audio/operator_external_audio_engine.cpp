#include "audio/operator_external_audio_engine.h"

#include <exception>

namespace tavrin {

namespace {

QCoro::Task<TesmoErrorCode> codeOrUnknown(QCoro::Task<TesmoErrorCode> call) {
  TesmoErrorCode code = TesmoErrorCode::unknownError;
  try {
    code = co_await std::move(call);
  } catch (const std::exception&) {
    co_return TesmoErrorCode::unknownError;
  }
  co_return code;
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
  // The result is awaited into a local first: GCC 12 mis-destroys a co_await inside a braced initialiser.
  std::string stored;
  try {
    stored = co_await operator_.encodeImStr(std::move(plain));
  } catch (const std::exception& error) {
    const std::string message = error.what();
    co_return ImStrReply{"", message.empty() ? std::string("encode failed") : message};
  }
  co_return ImStrReply{std::move(stored), ""};
}

}  // namespace tavrin
