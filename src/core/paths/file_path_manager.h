#pragma once

#include <string>

namespace tavrin {

// Turns a stored user path into the path in use: a relative user path is taken from the folder
// of the relative base (a project file), an absolute one is used as it is, and without a user
// path the default path is used.
class FilePathManager {
 public:
  FilePathManager(std::string defaultPath, std::string relativeBase, std::string userPath);

  // The user path as stored (empty when none).
  std::string userPath() const;

  // Empty without a user path. Fails with an AppError "絶対パスがありません。" when the user path
  // cannot be made absolute (a relative user path without an absolute base).
  std::string absoluteUserPath() const;

  std::string path() const;

 private:
  std::string defaultPath_;
  std::string baseUri_;
  std::string userUri_;
};

}  // namespace tavrin
