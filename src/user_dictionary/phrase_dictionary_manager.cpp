#include "user_dictionary/phrase_dictionary_manager.h"

#include <exception>

#include "user_dictionary/internal/new_dictionary_file.h"
#include "user_dictionary/internal/registration_answer.h"
#include "user_dictionary/user_dictionary_header_morvek.h"

namespace tavrin {

namespace {

using R = UserDicOperationResult;

}  // namespace

QCoro::Task<UserDicOperationResult> PhraseDictionaryManager::load(std::filesystem::path path,
                                                                  PhraseRestructure restructure) {
  std::filesystem::path resolved;
  bool created = false;
  try {
    resolved = resolver_.resolve(path);
    created = NewDictionaryFile::ensure(resolved, UserDictionaryHeaderMorvek::getEkdicHeaderMorvek6());
  } catch (const std::exception&) {
    phraseEntries_.clear();
    co_return R::failureUnknown;
  }
  path_ = path;
  // Kept in a local as well: another load may replace the field while this one waits.
  const auto dictionary = std::make_shared<PhraseDictionary>(resolved, engine_, writer_, log_);
  dictionary_ = dictionary;

  if (restructure == PhraseRestructure::enabled) co_await dictionary->restructure();
  const R registered = co_await dictionary->loadDic();
  if (UserDicOperationResultStatusMethods::isNotSuccess(registered)) {
    phraseEntries_.clear();
    co_return registered;
  }
  const auto read = co_await dictionary->readContents();
  phraseEntries_ = read.entryList;
  co_return RegistrationAnswer::withCreated(registered, created);
}

QCoro::Task<UserDicOperationResult> PhraseDictionaryManager::reload(PhraseRestructure restructure) {
  if (!dictionary_) co_return R::failureNotExist;
  if (!path_) co_return R::failureUnknown;
  const std::filesystem::path path = *path_;
  co_return co_await load(path, restructure);
}

QCoro::Task<ReadUserDicResult<PhraseEntry>> PhraseDictionaryManager::readContents() {
  using Result = ReadUserDicResult<PhraseEntry>;
  if (!dictionary_) co_return Result::failed(R::failureNotExist);
  co_await reload(PhraseRestructure::enabled);
  const auto dictionary = dictionary_;
  if (!dictionary) co_return Result::failed(R::failureNotExist);
  co_return co_await dictionary->readContents();
}

QCoro::Task<UserDicOperationResult> PhraseDictionaryManager::unload(std::filesystem::path path) {
  std::filesystem::path resolved;
  try {
    resolved = resolver_.resolve(path);
  } catch (const std::exception&) {
    co_return R::failureUnknown;
  }
  const auto answer = co_await engine_.unloadUserDic(resolved.string(), UserDictionaryTypeEnum::phrase);
  path_.reset();
  dictionary_.reset();
  co_return RegistrationAnswer::ofUnload(answer);
}

}  // namespace tavrin
