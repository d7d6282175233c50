#include "user_dictionary/internal/engine_registration.h"

namespace tavrin {

QCoro::Task<UserDicOperationResult> EngineRegistration::load(UserDictionaryEngine& engine, std::filesystem::path path,
                                                             UserDictionaryTypeEnum type) {
  const std::string key = path.string();
  auto answer = co_await engine.loadUserDic(key, path, type, std::nullopt);
  if (answer == UserDicEngineAnswer::alreadyLoaded) {
    co_await engine.unloadUserDic(key, type);
    answer = co_await engine.loadUserDic(key, path, type, std::nullopt);
  }
  co_return answer == UserDicEngineAnswer::ok ? UserDicOperationResult::success
                                              : UserDicOperationResult::failureUnknown;
}

}  // namespace tavrin
