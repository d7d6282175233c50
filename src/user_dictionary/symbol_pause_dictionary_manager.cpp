#include "user_dictionary/symbol_pause_dictionary_manager.h"

#include "user_dictionary/internal/registration_answer.h"
#include "user_dictionary/user_dictionary_header_morvek.h"

namespace tavrin {

QCoro::Task<UserDicOperationResult> SymbolPauseDictionaryManager::load(std::filesystem::path path) {
  const auto prepared = prepare(path, UserDictionaryHeaderMorvek::getEkdicHeaderMorvek6());
  if (!prepared) co_return UserDicOperationResult::failureUnknown;
  const auto dictionary = std::make_shared<SymbolPauseDictionary>(prepared->resolved, engine_, writer_);
  dictionary_ = dictionary;
  const UserDicOperationResult registered = co_await dictionary->load();
  co_return RegistrationAnswer::withCreated(registered, prepared->created);
}

}  // namespace tavrin
