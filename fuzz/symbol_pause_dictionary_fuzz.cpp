// The symbol-pause dictionary file.
#include "json_lines_dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavrin::fuzz::readJsonLinesDictionary(data, size, tavrin::fuzz::JsonLinesKind::symbolPause);
  return 0;
}
