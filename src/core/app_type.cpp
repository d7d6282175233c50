#include "core/app_type.h"

#include <array>
#include <utility>

#include "core/app_error.h"

namespace tavrin {

namespace {
constexpr std::array<std::pair<AppType, const char*>, 5> kNames{{
    {AppType::tavrin, "tavrin"},
    {AppType::tuningTool, "tuningTool"},
    {AppType::serverTuningTool, "serverTuningTool"},
    {AppType::ondrel6, "ondrel6"},
    {AppType::masterDictionaryEditor, "masterDictionaryEditor"},
}};
}  // namespace

std::string AppTypeFunc::name(AppType type) {
  for (const auto& [value, text] : kNames) {
    if (value == type) return text;
  }
  return {};
}

std::string AppTypeFunc::toString(AppType type) { return "AppType." + name(type); }

AppType AppTypeFunc::byName(const std::string& name) {
  for (const auto& [value, text] : kNames) {
    if (name == text) return value;
  }
  throw ArgumentError("No enum value with that name");
}

}  // namespace tavrin
