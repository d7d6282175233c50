// The intermediate language ("imkana" JSON) as the engine returns it and projects store it: read
// into tuning data both ways revert tags are handled, and a start bookmark added.
#include <exception>
#include <nlohmann/json.hpp>

#include "core/json/bounded_json.h"
#include "engine/interlanguage/interlanguage.h"
#include "engine/interlanguage/tuning_data_from_json_converter.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  const std::string text(fuzz::text(data, size));
  const Interlanguage interlanguage({{Interlanguage::kImKanaKey, text}}, TtsEngineEnum::morvek);
  for (const auto handling : {RevertTagHandling::refuse, RevertTagHandling::rewriteToDefaults}) {
    try {
      (void)interlanguage.toTuningData({"a", "b"}, handling, [](const std::string&) {});
    } catch (const std::exception&) {
    }
  }
  try {
    auto document = BoundedJson::parse(text);
    (void)TuningDataFromJsonConverter::addBookmarkTag(document, 1);
  } catch (const std::exception&) {
  }
  return 0;
}
