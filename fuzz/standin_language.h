#pragma once

#include <filesystem>
#include <memory>

#include "lang_dictionary.h"

namespace tavrin::fuzz {

// The stand-in engine's "standard" language dictionary made under `folder` over the system's
// analysis dictionary, and opened; null when the system dictionary is missing.
std::shared_ptr<const standin::LangDictionary> openStandardLanguage(const std::filesystem::path& folder);

}  // namespace tavrin::fuzz
