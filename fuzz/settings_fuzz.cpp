// The settings file ("app_settings.json"), read as AppSettingsFunc::load reads it, and the
// settings read written back.
#include <exception>
#include <nlohmann/json.hpp>

#include "app_model/settings/app_settings.h"
#include "app_model/settings/app_settings_func.h"
#include "core/json/bounded_json.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  const auto bytes = fuzz::text(data, size);
  if (bytes.find('\0') != std::string_view::npos) return 0;
  try {
    auto json = BoundedJson::parse(bytes);
    if (!json.is_object()) return 0;
    AppSettings::fixJson(json);
    const AppSettings settings = AppSettings::fromJson(json);
    (void)AppSettingsFunc::encode(settings);
  } catch (const std::exception&) {
    // A refused file is what the reader may answer; only a crash or a leak is a finding.
  }
  return 0;
}
