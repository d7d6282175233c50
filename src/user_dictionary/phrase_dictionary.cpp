#include "user_dictionary/phrase_dictionary.h"

#include "user_dictionary/dictionary_reader.h"
#include "user_dictionary/internal/engine_registration.h"

namespace tavrin {

QCoro::Task<ReadUserDicResult<PhraseEntry>> PhraseDictionary::readContents() {
  return DictionaryReader(engine_).readPdic(path_);
}

QCoro::Task<UserDicOperationResult> PhraseDictionary::loadDic() {
  return EngineRegistration::load(engine_, path_, UserDictionaryTypeEnum::phrase);
}

QCoro::Task<void> PhraseDictionary::restructure() {
  try {
    const auto read = co_await readContents();
    if (UserDicOperationResultStatusMethods::isNotSuccess(read.result)) {
      log_.warning("Exception occurred in PhraseDictionary.loadDic() #1: " +
                   UserDicOperationResultStatusMethods::text(read.result));
      co_return;
    }
    const auto written = co_await writer_.overwritePdic(path_, read.entryList);
    if (UserDicOperationResultStatusMethods::isNotSuccess(written.result)) {
      log_.warning("Exception occurred in PhraseDictionary.loadDic() #0: " +
                   UserDicOperationResultStatusMethods::text(written.result));
    }
  } catch (const std::exception& e) {
    log_.warning(std::string("Exception occurred in PhraseDictionary.loadDic() #2: ") + e.what());
  }
}

QCoro::Task<WriteUserDicResult> PhraseDictionary::editElement(std::optional<int> index, PhraseEntry entry) {
  return writer_.writePdicElement(path_, index, std::move(entry));
}

QCoro::Task<WriteUserDicResult> PhraseDictionary::deleteElement(int index) {
  return writer_.deletePdicElement(path_, index);
}

}  // namespace tavrin
