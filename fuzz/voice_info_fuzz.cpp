// The document inside a voice info file: XML read into the voice's info record.
#include <exception>

#include <nlohmann/json.hpp>

#include "core/json/xml_to_json_converter.h"
#include "fuzz_input.h"
#include "voice/voice_dic_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  try {
    (void)VoiceDicInfo::fromJson(XmlToJsonConverter::toJson(std::string(fuzz::text(data, size)))).toJson();
  } catch (const std::exception&) {
  }
  return 0;
}
