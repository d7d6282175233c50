// The stand-in engine's text analysis: any text to the intermediate language, with the system's
// analysis dictionary behind a language dictionary made on start.
#include <exception>

#include "analysis/imkana_compiler.h"
#include "fuzz_input.h"
#include "standin_language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  static const auto lang = fuzz::openStandardLanguage(fuzz::workFolder() / "Lang" / "standard");
  if (!lang) __builtin_trap();  // without the system dictionary this harness tests nothing
  try {
    (void)standin::ImKanaCompiler::compile(*lang, std::string(fuzz::text(data, size)), {}, {});
  } catch (const std::exception&) {
  }
  return 0;
}
