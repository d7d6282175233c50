#pragma once

namespace tavrin {

class CharacterSettingsController;

// What the characters need of the project controller: the character settings controller of the open
// project, which it makes anew for each project it opens. UI thread only.
class ProjectCharacterSettings {
 public:
  virtual ~ProjectCharacterSettings() = default;
  virtual CharacterSettingsController& characterSettings() = 0;
};

}  // namespace tavrin
