#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/already_read_info.h"
#include "app_model/settings/app_settings_engine_specific.h"
#include "app_model/settings/app_settings_format_error.h"
#include "app_model/settings/app_settings_general.h"
#include "app_model/settings/app_settings_internal.h"
#include "app_model/settings/app_settings_morvek6_sdk.h"
#include "app_model/settings/app_settings_morvek6_server_tools.h"
#include "app_model/settings/app_settings_restriction.h"
#include "app_model/settings/app_settings_save_wave.h"
#include "app_model/settings/app_settings_tuning.h"
#include "app_model/settings/app_settings_view.h"
#include "app_model/settings/app_user_dictionary.h"
#include "app_model/settings/character_list_filter_state.h"

namespace tavrin {

// The whole settings tree, stored as "app_settings.json". Value-initialised, it is the record of
// all defaults.
struct AppSettings {
  // As read from the file; every write stores "1.6".
  std::string version = "1.6";
  AppSettingsGeneral general;
  AppSettingsTuning tuning;
  AppSettingsSaveWave saveWave;
  AppSettingsEngineSpecific engineSpecific;
  AppSettingsInternal internal;
  AppSettingsView view;
  AlreadyReadInfo alreadyReadInfo;
  CharacterListFilterState characterListFilterState;
  AppUserDictionary userdic;
  // The last three are held in memory only.
  AppSettingsMorvek6ServerTools morvek6ServerTools;
  AppSettingsMorvek6SDK morvek6SDK;
  AppSettingsRestriction restriction;

  // Takes the record's JSON object; throws AppSettingsFormatError for a value of the wrong type.
  static AppSettings fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  // The version every write stores.
  static constexpr const char* kCurrentVersion = "1.6";

  // Mends what older files may hold, in place: a "filePathSelectionMode" text outside its table
  // becomes "dialog". Throws AppSettingsFormatError when that value is not a text.
  static nlohmann::ordered_json& fixJson(nlohmann::ordered_json& json);

  AppSettings withVersion(std::string value) const {
    auto copy = *this;
    copy.version = std::move(value);
    return copy;
  }
  AppSettings withGeneral(AppSettingsGeneral value) const {
    auto copy = *this;
    copy.general = std::move(value);
    return copy;
  }
  AppSettings withTuning(AppSettingsTuning value) const {
    auto copy = *this;
    copy.tuning = std::move(value);
    return copy;
  }
  AppSettings withSaveWave(AppSettingsSaveWave value) const {
    auto copy = *this;
    copy.saveWave = std::move(value);
    return copy;
  }
  AppSettings withEngineSpecific(AppSettingsEngineSpecific value) const {
    auto copy = *this;
    copy.engineSpecific = std::move(value);
    return copy;
  }
  AppSettings withInternal(AppSettingsInternal value) const {
    auto copy = *this;
    copy.internal = std::move(value);
    return copy;
  }
  AppSettings withView(AppSettingsView value) const {
    auto copy = *this;
    copy.view = std::move(value);
    return copy;
  }
  AppSettings withAlreadyReadInfo(AlreadyReadInfo value) const {
    auto copy = *this;
    copy.alreadyReadInfo = std::move(value);
    return copy;
  }
  AppSettings withCharacterListFilterState(CharacterListFilterState value) const {
    auto copy = *this;
    copy.characterListFilterState = std::move(value);
    return copy;
  }
  AppSettings withUserdic(AppUserDictionary value) const {
    auto copy = *this;
    copy.userdic = std::move(value);
    return copy;
  }
  AppSettings withMorvek6ServerTools(AppSettingsMorvek6ServerTools value) const {
    auto copy = *this;
    copy.morvek6ServerTools = std::move(value);
    return copy;
  }
  AppSettings withMorvek6SDK(AppSettingsMorvek6SDK value) const {
    auto copy = *this;
    copy.morvek6SDK = std::move(value);
    return copy;
  }
  AppSettings withRestriction(AppSettingsRestriction value) const {
    auto copy = *this;
    copy.restriction = std::move(value);
    return copy;
  }

  bool operator==(const AppSettings&) const = default;
};

}  // namespace tavrin
