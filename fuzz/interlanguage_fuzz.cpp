// The intermediate language ("imkana" JSON) as the engine returns it and projects store it: read
// into tuning data both ways revert tags are handled, and a start bookmark added. Wherever the direct
// reader takes a text, its tuning must be the one the JSON-tree converter reads.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/json/bounded_json.h"
#include "engine/interlanguage/interlanguage.h"
#include "engine/interlanguage/internal/tuning_data_direct_reader.h"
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
  if (const auto direct = TuningDataDirectReader::read(text)) {
    std::optional<TuningData> byTree;
    try {
      auto document = BoundedJson::parse(text);
      byTree = TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{"a", "b"});
    } catch (const std::exception&) {
    }
    // A number read as NaN equals nothing, not even itself: the texts of the two tunings decide then.
    if (!byTree || (!(*byTree == *direct) && byTree->toString() != direct->toString())) __builtin_trap();
  }
  try {
    auto document = BoundedJson::parse(text);
    (void)TuningDataFromJsonConverter::addBookmarkTag(document, 1);
  } catch (const std::exception&) {
  }
  return 0;
}
