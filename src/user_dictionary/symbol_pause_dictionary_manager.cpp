#include "user_dictionary/symbol_pause_dictionary_manager.h"

#include <exception>

#include "user_dictionary/internal/new_dictionary_file.h"
#include "user_dictionary/internal/registration_answer.h"
#include "user_dictionary/user_dictionary_header_morvek.h"

namespace tavrin {

namespace {

using R = UserDicOperationResult;

}  // namespace

QCoro::Task<UserDicOperationResult> SymbolPauseDictionaryManager::load(std::filesystem::path path) {
  std::filesystem::path resolved;
  bool created = false;
  try {
    resolved = resolver_.resolve(path);
    created = NewDictionaryFile::ensure(resolved, UserDictionaryHeaderMorvek::getEkdicHeaderMorvek6());
  } catch (const std::exception&) {
    co_return R::failureUnknown;
  }
  path_ = path;
  const auto dictionary = std::make_shared<SymbolPauseDictionary>(resolved, engine_, writer_);
  dictionary_ = dictionary;
  const R registered = co_await dictionary->load();
  co_return RegistrationAnswer::withCreated(registered, created);
}

QCoro::Task<UserDicOperationResult> SymbolPauseDictionaryManager::reload() {
  if (!dictionary_ || !path_) co_return R::failureNotExist;
  const std::filesystem::path path = *path_;
  co_return co_await load(path);
}

QCoro::Task<ReadUserDicResult<SymbolPauseEntry>> SymbolPauseDictionaryManager::readContents() {
  using Result = ReadUserDicResult<SymbolPauseEntry>;
  if (!dictionary_) co_return Result::failed(R::failureNotExist);
  co_await reload();
  const auto dictionary = dictionary_;
  if (!dictionary) co_return Result::failed(R::failureNotExist);
  co_return co_await dictionary->readContents();
}

QCoro::Task<UserDicOperationResult> SymbolPauseDictionaryManager::unload(std::filesystem::path path) {
  std::filesystem::path resolved;
  try {
    resolved = resolver_.resolve(path);
  } catch (const std::exception&) {
    co_return R::failureUnknown;
  }
  const auto answer = co_await engine_.unloadUserDic(resolved.string(), UserDictionaryTypeEnum::symbolPause);
  path_.reset();
  dictionary_.reset();
  co_return RegistrationAnswer::ofUnload(answer);
}

}  // namespace tavrin
