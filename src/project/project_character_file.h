#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tavrin {

// The character settings file of the open project, made anew for every project loaded.
// CharacterSettingsProjectFile backs it with the character settings controller. UI thread only.
class ProjectCharacterFile {
 public:
  virtual ~ProjectCharacterFile() = default;

  // The project's stored path as given (relative in an exported project); empty for the default file.
  virtual std::string userPath() const = 0;
  // The file actually read and written: the stored path resolved, or the application's default file.
  virtual std::string settingFilePath() const = 0;
  // Reads the file into the characters.
  virtual void load() = 0;
  // Writes the characters to the file.
  virtual void save() = 0;
};

// Makes the file object for a project file path (empty for a new project) and the stored path.
using ProjectCharacterFileFactory = std::function<std::unique_ptr<ProjectCharacterFile>(
    const std::string& projectFilePath, const std::string& storedPath)>;

}  // namespace tavrin
