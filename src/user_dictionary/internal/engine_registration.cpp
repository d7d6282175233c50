#include "user_dictionary/internal/engine_registration.h"

namespace tavrin {

QCoro::Task<UserDicEngineAnswer> EngineRegistration::answer(UserDictionaryEngine& engine, std::filesystem::path path,
                                                            UserDictionaryTypeEnum type,
                                                            std::optional<std::filesystem::path> binPath) {
  const std::string key = path.string();
  auto answer = co_await engine.loadUserDic(key, path, type, binPath);
  if (answer == UserDicEngineAnswer::alreadyLoaded) {
    co_await engine.unloadUserDic(key, type);
    answer = co_await engine.loadUserDic(key, path, type, binPath);
  }
  co_return answer;
}

QCoro::Task<UserDicOperationResult> EngineRegistration::load(UserDictionaryEngine& engine, std::filesystem::path path,
                                                             UserDictionaryTypeEnum type) {
  const auto registered = co_await answer(engine, std::move(path), type, std::nullopt);
  co_return registered == UserDicEngineAnswer::ok ? UserDicOperationResult::success
                                                  : UserDicOperationResult::failureUnknown;
}

}  // namespace tavrin
