// The stand-in engine's reader of the intermediate language, from the start and from an offset,
// and its checks of a document handed to it.
#include <exception>

#include "fuzz_input.h"
#include "imkana_document.h"
#include "imkana_protector.h"
#include "synth/imkana_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  const std::string text(fuzz::text(data, size));
  try {
    (void)standin::ImKanaReader::read(text);
    (void)standin::ImKanaReader::read(text, 1, 2);
    (void)standin::ImKanaDocument::normalize(text);
    (void)standin::ImKanaProtector::decode(text);
  } catch (const std::exception&) {
  }
  return 0;
}
