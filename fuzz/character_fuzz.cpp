// The character file (".vpcx"), read by the character settings manager, and written back.
#include <exception>

#include "core/json/bounded_json.h"
#include "fuzz_input.h"
#include "voice/character/character_settings.h"
#include "voice/character/character_settings_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  static fuzz::NullLog log;
  const auto bytes = fuzz::text(data, size);
  if (bytes.find('\0') != std::string_view::npos) return 0;
  try {
    const auto settings = CharacterSettings::fromJson(BoundedJson::parse(bytes), &log);
    (void)CharacterSettingsManager::encode(settings);
  } catch (const std::exception&) {
  }
  return 0;
}
