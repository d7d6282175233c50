#pragma once

#include <string>
#include <string_view>
#include <tuple>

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
#include "core/record/record_field.h"

namespace tavrin {

// The whole settings tree, stored as "app_settings.json". Value-initialised, it is the record of
// all defaults.
struct AppSettings {
  static constexpr std::string_view typeName = "AppSettings";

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

  static constexpr auto fields() {
    return std::tuple{
        field("version", &AppSettings::version),
        field("general", &AppSettings::general),
        field("tuning", &AppSettings::tuning),
        field("saveWave", &AppSettings::saveWave),
        field("engineSpecific", &AppSettings::engineSpecific),
        field("internal", &AppSettings::internal),
        field("view", &AppSettings::view),
        field("alreadyReadInfo", &AppSettings::alreadyReadInfo),
        field("characterListFilterState", &AppSettings::characterListFilterState),
        field("userdic", &AppSettings::userdic),
        memoryField("morvek6ServerTools", &AppSettings::morvek6ServerTools),
        memoryField("morvek6SDK", &AppSettings::morvek6SDK),
        memoryField("restriction", &AppSettings::restriction),
    };
  }

  // Takes the record's JSON object; throws AppSettingsFormatError for a value of the wrong type.
  static AppSettings fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  // The version every write stores.
  static constexpr const char* kCurrentVersion = "1.6";

  // Mends what older files may hold, in place: a "filePathSelectionMode" text outside its table
  // becomes "dialog". Throws AppSettingsFormatError when that value is not a text.
  static nlohmann::ordered_json& fixJson(nlohmann::ordered_json& json);

  bool operator==(const AppSettings&) const = default;
};

}  // namespace tavrin
