#pragma once

#include <string>
#include <utility>

#include "app_model/settings/morvek6_sdk_export.h"
#include "app_model/settings/morvek6_sdk_import.h"

namespace tavrin {

// Held in memory only and always at its defaults.
struct AppSettingsMorvek6SDK {
  // "import" and "export" are taken by the language.
  Morvek6SDKImport import_;
  Morvek6SDKExport export_;

  std::string toString() const;

  AppSettingsMorvek6SDK withImport(Morvek6SDKImport value) const {
    auto copy = *this;
    copy.import_ = std::move(value);
    return copy;
  }
  AppSettingsMorvek6SDK withExport(Morvek6SDKExport value) const {
    auto copy = *this;
    copy.export_ = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsMorvek6SDK&) const = default;
};

}  // namespace tavrin
