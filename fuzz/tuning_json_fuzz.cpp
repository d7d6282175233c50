// The JSON form of tuning data and of the serif slider settings, as text blocks and exports read it.
#include <exception>

#include "core/json/bounded_json.h"
#include "core/tuning/serif_slider_parameter.h"
#include "core/tuning/tuning_data.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  nlohmann::ordered_json json;
  try {
    json = BoundedJson::parse(fuzz::text(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  try {
    (void)TuningData::fromJson(json).toJson().dump();
  } catch (const std::exception&) {
  }
  try {
    (void)SerifSliderParameter::fromJson(json).toJson().dump();
  } catch (const std::exception&) {
  }
  return 0;
}
