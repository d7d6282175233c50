#pragma once

#include <string>

#include "project/project_character_file.h"
#include "voice/character/character_settings_controller.h"

namespace tavrin {

// The project's character settings file through the character settings controller. The services and
// the alert context must outlive it. UI thread only.
class CharacterSettingsProjectFile : public ProjectCharacterFile {
 public:
  CharacterSettingsProjectFile(CharacterSettingsController::Services services, InfoAlertContext& context,
                               const std::string& projectFilePath, const std::string& storedPath)
      : controller_(services, CharacterSettingsController::defaultSettingFilePath(), projectFilePath, storedPath),
        context_(context) {}

  std::string userPath() const override { return controller_.userPath(); }
  std::string settingFilePath() const override { return controller_.settingFilePath(); }
  void load() override { controller_.load(context_); }
  void save() override { controller_.save(); }

  CharacterSettingsController& controller() { return controller_; }

 private:
  CharacterSettingsController controller_;
  InfoAlertContext& context_;
};

}  // namespace tavrin
