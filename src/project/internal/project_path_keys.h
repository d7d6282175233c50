#pragma once

#include "core/paths/user_data_path.h"
#include "project/project_setting.h"

namespace tavrin::ProjectPathKeys {

struct PathKey {
  const char* key;
  UserDataPath ProjectSetting::*field;
};

// The path keys of a project file in file order; "textblocks" follows them.
inline constexpr PathKey all[] = {
    {"mastercontrol", &ProjectSetting::mastercontrol},
    {"vpcx", &ProjectSetting::vpcx},
    {"wdic", &ProjectSetting::wdic},
    {"pdic", &ProjectSetting::pdic},
    {"sdic", &ProjectSetting::sdic},
    {"wdic_en-US", &ProjectSetting::wdicEnUS},
    {"wdic_zh-CN", &ProjectSetting::wdicZhCN},
    {"morvassets", &ProjectSetting::morvassets},
    {"externalAudio", &ProjectSetting::externalAudio},
    {"pclip", &ProjectSetting::pclip},
};

}  // namespace tavrin::ProjectPathKeys
