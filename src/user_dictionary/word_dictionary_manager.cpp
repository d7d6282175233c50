#include "user_dictionary/word_dictionary_manager.h"

#include <chrono>

#include "user_dictionary/internal/engine_registration.h"
#include "user_dictionary/user_dictionary_header_morvek.h"

namespace tavrin {

namespace {

using R = UserDicOperationResult;

}  // namespace

QCoro::Task<UserDicOperationResult> WordDictionaryManager::load(std::filesystem::path path) {
  const auto prepared = prepare(
      path, UserDictionaryHeaderMorvek::getWdicHeaderMorvek6(std::chrono::system_clock::now()), compiledDictionaryDir_);
  if (!prepared) co_return R::failureUnknown;
  const auto answer = co_await EngineRegistration::answer(engine_, prepared->resolved, UserDictionaryTypeEnum::word,
                                                          compiledDictionaryDir_);
  switch (answer) {
    case UserDicEngineAnswer::ok:
      dictionary_ = std::make_shared<WordDictionary>(prepared->resolved, writer_);
      co_return prepared->created ? R::successCreated : R::success;
    case UserDicEngineAnswer::formatError:
      co_return R::failureBadFormat;
    default:
      co_return R::failureUnknown;
  }
}

QCoro::Task<std::optional<UserDicOperationResult>> WordDictionaryManager::holdForRead() {
  if (!path_) co_return R::failureNotExist;
  // A relative path, or a path changed by a failed load, is loaded first.
  if (!dictionary_ || dictionary_->path() != *path_) {
    const std::filesystem::path path = *path_;
    const R loaded = co_await load(path);
    if (UserDicOperationResultStatusMethods::isNotSuccess(loaded)) {
      co_return loaded == R::failureBadFormat || loaded == R::failureNotExist ? loaded : R::failureUnknown;
    }
  }
  if (!dictionary_) co_return R::failureUnknown;
  co_return std::nullopt;
}

}  // namespace tavrin
