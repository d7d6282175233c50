#include "user_dictionary/symbol_pause_dictionary.h"

#include "user_dictionary/dictionary_reader.h"
#include "user_dictionary/internal/engine_registration.h"

namespace tavrin {

QCoro::Task<UserDicOperationResult> SymbolPauseDictionary::load() {
  return EngineRegistration::load(engine_, path_, UserDictionaryTypeEnum::symbolPause);
}

QCoro::Task<UserDicOperationResult> SymbolPauseDictionary::reload() { return load(); }

QCoro::Task<ReadUserDicResult<SymbolPauseEntry>> SymbolPauseDictionary::readContents() {
  const auto registered = co_await reload();
  if (UserDicOperationResultStatusMethods::isNotSuccess(registered)) {
    co_return ReadUserDicResult<SymbolPauseEntry>::failed(registered);
  }
  co_return co_await DictionaryReader(engine_).readSdic(path_);
}

QCoro::Task<WriteUserDicResult> SymbolPauseDictionary::editElement(std::optional<int> index, SymbolPauseEntry entry) {
  return writer_.writeSdicElement(path_, index, std::move(entry));
}

QCoro::Task<WriteUserDicResult> SymbolPauseDictionary::deleteElement(int index) {
  return writer_.deleteSdicElement(path_, index);
}

}  // namespace tavrin
