// The XML to JSON converter over any text, and the JSON it makes printed.
#include <exception>
#include <nlohmann/json.hpp>

#include "core/json/xml_to_json_converter.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  try {
    (void)XmlToJsonConverter::toJsonWithStr(std::string(fuzz::text(data, size)));
  } catch (const std::exception&) {
  }
  return 0;
}
