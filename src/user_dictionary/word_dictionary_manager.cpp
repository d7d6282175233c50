#include "user_dictionary/word_dictionary_manager.h"

#include <chrono>
#include <exception>
#include <system_error>

#include "user_dictionary/internal/new_dictionary_file.h"
#include "user_dictionary/internal/registration_answer.h"
#include "user_dictionary/user_dictionary_header_morvek.h"

namespace tavrin {

namespace {

using R = UserDicOperationResult;

}  // namespace

QCoro::Task<UserDicOperationResult> WordDictionaryManager::load(std::filesystem::path path) {
  std::filesystem::path resolved;
  bool created = false;
  try {
    resolved = resolver_.resolve(path);
  } catch (const std::exception&) {
    co_return R::failureUnknown;
  }
  try {
    created = NewDictionaryFile::ensure(
        resolved, UserDictionaryHeaderMorvek::getWdicHeaderMorvek6(std::chrono::system_clock::now()));
    std::error_code error;
    std::filesystem::create_directories(compiledDictionaryDir_, error);
    if (error) co_return R::failureUnknown;
  } catch (const std::exception&) {
    co_return R::failureUnknown;
  }
  path_ = path;

  const std::string key = resolved.string();
  const std::filesystem::path binDir = compiledDictionaryDir_;
  auto answer = co_await engine_.loadUserDic(key, resolved, UserDictionaryTypeEnum::word, binDir);
  if (answer == UserDicEngineAnswer::alreadyLoaded) {
    co_await engine_.unloadUserDic(key, UserDictionaryTypeEnum::word);
    answer = co_await engine_.loadUserDic(key, resolved, UserDictionaryTypeEnum::word, binDir);
  }
  switch (answer) {
    case UserDicEngineAnswer::ok:
      dictionary_ = std::make_shared<WordDictionary>(resolved, writer_);
      co_return created ? R::successCreated : R::success;
    case UserDicEngineAnswer::formatError:
      co_return R::failureBadFormat;
    default:
      co_return R::failureUnknown;
  }
}

QCoro::Task<UserDicOperationResult> WordDictionaryManager::reload() {
  if (!dictionary_) co_return R::failureNotExist;
  if (!path_) co_return R::failureUnknown;
  const std::filesystem::path path = *path_;
  co_return co_await load(path);
}

QCoro::Task<ReadUserDicResult<WordEntry>> WordDictionaryManager::readContents() {
  using Result = ReadUserDicResult<WordEntry>;
  if (!path_) co_return Result::failed(R::failureNotExist);
  if (!dictionary_ || dictionary_->path() != *path_) {
    const std::filesystem::path path = *path_;
    const R loaded = co_await load(path);
    if (UserDicOperationResultStatusMethods::isNotSuccess(loaded)) {
      co_return Result::failed(loaded == R::failureBadFormat || loaded == R::failureNotExist ? loaded
                                                                                             : R::failureUnknown);
    }
  }
  if (!dictionary_) co_return Result::failed(R::failureUnknown);
  // Registering again is what makes the engine see edits; what the reader finds is reported either way.
  co_await reload();
  const auto dictionary = dictionary_;
  if (!dictionary) co_return Result::failed(R::failureUnknown);
  co_return dictionary->readContents();
}

QCoro::Task<UserDicOperationResult> WordDictionaryManager::unload(std::filesystem::path path) {
  std::filesystem::path resolved;
  try {
    resolved = resolver_.resolve(path);
  } catch (const std::exception&) {
    co_return R::failureUnknown;
  }
  const auto answer = co_await engine_.unloadUserDic(resolved.string(), UserDictionaryTypeEnum::word);
  path_.reset();
  dictionary_.reset();
  co_return RegistrationAnswer::ofUnload(answer);
}

}  // namespace tavrin
