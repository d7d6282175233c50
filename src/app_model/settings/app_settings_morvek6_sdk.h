#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "app_model/settings/morvek6_sdk_dictionaries.h"
#include "core/record/record_field.h"

namespace tavrin {

// Held in memory only and always at its defaults.
struct AppSettingsMorvek6SDK {
  static constexpr std::string_view typeName = "AppSettingsMorvek6SDK";

  // "import" and "export" are taken by the language.
  Morvek6SDKImport import_;
  Morvek6SDKExport export_;

  static constexpr auto fields() {
    return std::tuple{
        field("import", &AppSettingsMorvek6SDK::import_),
        field("export", &AppSettingsMorvek6SDK::export_),
    };
  }

  std::string toString() const;

  bool operator==(const AppSettingsMorvek6SDK&) const = default;
};

}  // namespace tavrin
