// The word dictionary file, read as the dictionary screens read it.
#include <exception>

#include "fuzz_input.h"
#include "user_dictionary/dictionary_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  try {
    (void)DictionaryReader::readWdic(fuzz::inputFile(fuzz::text(data, size), "words.wdic"));
  } catch (const std::exception&) {
  }
  return 0;
}
