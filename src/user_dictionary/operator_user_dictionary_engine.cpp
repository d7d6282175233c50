#include "user_dictionary/operator_user_dictionary_engine.h"

#include <exception>

namespace tavrin {

namespace {

ImStrReply failedReply(const std::exception& error, const char* operation) {
  const std::string message = error.what();
  return ImStrReply{"", message.empty() ? std::string(operation) + " failed" : message};
}

}  // namespace

UserDicEngineAnswer OperatorUserDictionaryEngine::answerOf(TesmoErrorCode code) {
  switch (code) {
    case TesmoErrorCode::ok:
      return UserDicEngineAnswer::ok;
    case TesmoErrorCode::alreadyLoaded:
      return UserDicEngineAnswer::alreadyLoaded;
    case TesmoErrorCode::noLoaded:
      return UserDicEngineAnswer::noLoaded;
    case TesmoErrorCode::formatError:
    case TesmoErrorCode::semnFormat:
      return UserDicEngineAnswer::formatError;
    default:
      return UserDicEngineAnswer::failure;
  }
}

QCoro::Task<UserDicEngineAnswer> OperatorUserDictionaryEngine::loadUserDic(
    std::string key, std::filesystem::path path, UserDictionaryTypeEnum type,
    std::optional<std::filesystem::path> binPath) {
  std::optional<std::string> binText;
  if (binPath) binText = binPath->string();
  TesmoErrorCode code = TesmoErrorCode::unknownError;
  try {
    code = co_await operator_.loadUserDic(key, path.string(), type, binText);
  } catch (const std::exception&) {
    // A word dictionary without its compiled folder, or a worker that is gone: nothing was registered.
    co_return UserDicEngineAnswer::failure;
  }
  co_return answerOf(code);
}

QCoro::Task<UserDicEngineAnswer> OperatorUserDictionaryEngine::unloadUserDic(std::string key,
                                                                             UserDictionaryTypeEnum type) {
  TesmoErrorCode code = TesmoErrorCode::unknownError;
  try {
    code = co_await operator_.unloadUserDic(key, type);
  } catch (const std::exception&) {
    co_return UserDicEngineAnswer::failure;
  }
  co_return answerOf(code);
}

QCoro::Task<ImStrReply> OperatorUserDictionaryEngine::encodeImStr(std::string plain) {
  std::string stored;
  try {
    stored = co_await operator_.encodeImStr(plain);
  } catch (const std::exception& error) {
    co_return failedReply(error, "encode");
  }
  co_return ImStrReply{stored, ""};
}

QCoro::Task<ImStrReply> OperatorUserDictionaryEngine::decodeImStr(std::string stored) {
  std::string plain;
  try {
    plain = co_await operator_.decodeImStr(stored);
  } catch (const std::exception& error) {
    co_return failedReply(error, "decode");
  }
  co_return ImStrReply{plain, ""};
}

}  // namespace tavrin
