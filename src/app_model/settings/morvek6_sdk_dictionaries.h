#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "core/record/record_field.h"

namespace tavrin {

// Which user dictionaries the SDK's import or export takes, and from where. Held in memory only and
// always at its defaults.
struct Morvek6SDKDictionaries {
  static constexpr std::string_view typeName = "Morvek6SDKDictionaries";

  bool wdicEnable = true;
  std::string wdicPath = "";
  bool pdicEnable = true;
  std::string pdicPath = "";
  bool sdicEnable = true;
  std::string sdicPath = "";

  static constexpr auto fields() {
    return std::tuple{
        field("wdicEnable", &Morvek6SDKDictionaries::wdicEnable), field("wdicPath", &Morvek6SDKDictionaries::wdicPath),
        field("pdicEnable", &Morvek6SDKDictionaries::pdicEnable), field("pdicPath", &Morvek6SDKDictionaries::pdicPath),
        field("sdicEnable", &Morvek6SDKDictionaries::sdicEnable), field("sdicPath", &Morvek6SDKDictionaries::sdicPath),
    };
  }

  std::string toString() const;

  bool operator==(const Morvek6SDKDictionaries&) const = default;
};

// The import and the export hold the same fields.
using Morvek6SDKImport = Morvek6SDKDictionaries;
using Morvek6SDKExport = Morvek6SDKDictionaries;

}  // namespace tavrin
