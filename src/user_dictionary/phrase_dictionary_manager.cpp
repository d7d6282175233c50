#include "user_dictionary/phrase_dictionary_manager.h"

#include "user_dictionary/internal/registration_answer.h"
#include "user_dictionary/user_dictionary_header_morvek.h"

namespace tavrin {

namespace {

using R = UserDicOperationResult;

}  // namespace

QCoro::Task<UserDicOperationResult> PhraseDictionaryManager::load(std::filesystem::path path,
                                                                  PhraseRestructure restructure) {
  const auto prepared = prepare(path, UserDictionaryHeaderMorvek::getEkdicHeaderMorvek6());
  if (!prepared) {
    phraseEntries_.clear();
    co_return R::failureUnknown;
  }
  // Kept in a local as well: another load may replace the field while this one waits.
  const auto dictionary = std::make_shared<PhraseDictionary>(prepared->resolved, engine_, writer_, log_);
  dictionary_ = dictionary;

  if (restructure == PhraseRestructure::enabled) co_await dictionary->restructure();
  const R registered = co_await dictionary->loadDic();
  if (UserDicOperationResultStatusMethods::isNotSuccess(registered)) {
    phraseEntries_.clear();
    co_return registered;
  }
  const auto read = co_await dictionary->readContents();
  phraseEntries_ = read.entryList;
  co_return RegistrationAnswer::withCreated(registered, prepared->created);
}

QCoro::Task<UserDicOperationResult> PhraseDictionaryManager::reload(PhraseRestructure restructure) {
  if (restructure == PhraseRestructure::enabled) co_return co_await reload();
  if (!dictionary_) co_return R::failureNotExist;
  if (!path_) co_return R::failureUnknown;
  const std::filesystem::path path = *path_;
  co_return co_await load(path, restructure);
}

}  // namespace tavrin
