#include "json_lines_dictionary.h"

#include <exception>

#include <qcoro/qcorotask.h>
#include <nlohmann/json.hpp>

#include "fuzz_input.h"
#include "user_dictionary/dictionary_reader.h"

namespace tavrin::fuzz {

void readJsonLinesDictionary(const std::uint8_t* data, std::size_t size, JsonLinesKind kind) {
  ensureCoreApplication();
  static PlainDictionaryEngine engine;
  DictionaryReader reader(engine);
  try {
    if (kind == JsonLinesKind::phrase) {
      (void)QCoro::waitFor(reader.readPdic(inputFile(text(data, size), "phrases.pdic")));
    } else {
      (void)QCoro::waitFor(reader.readSdic(inputFile(text(data, size), "pauses.sdic")));
    }
  } catch (const std::exception&) {
  }
}

}  // namespace tavrin::fuzz
