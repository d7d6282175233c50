#include "user_dictionary/user_dictionary_file.h"

#include "user_dictionary/internal/dictionary_file.h"

namespace tavrin {

WriteUserDicResult UserDictionaryFile::writeContents(const std::string& text) const {
  return returnWriteResult(DictionaryFile::replaceWhole(path_, text));
}

}  // namespace tavrin
