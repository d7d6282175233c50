#pragma once

#include <string>
#include <utility>

namespace tavrin {

// Held in memory only and always at its defaults.
struct AppSettingsRestriction {
  bool accentRestriction = false;

  std::string toString() const;

  AppSettingsRestriction withAccentRestriction(bool value) const {
    auto copy = *this;
    copy.accentRestriction = value;
    return copy;
  }

  bool operator==(const AppSettingsRestriction&) const = default;
};

}  // namespace tavrin
