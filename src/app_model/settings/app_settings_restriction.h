#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "core/record/record_field.h"

namespace tavrin {

// Held in memory only and always at its defaults.
struct AppSettingsRestriction {
  static constexpr std::string_view typeName = "AppSettingsRestriction";

  bool accentRestriction = false;

  static constexpr auto fields() {
    return std::tuple{
        field("accentRestriction", &AppSettingsRestriction::accentRestriction),
    };
  }

  std::string toString() const;

  bool operator==(const AppSettingsRestriction&) const = default;
};

}  // namespace tavrin
