#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "user_dictionary/project_file_path_source.h"

namespace tavrin {

// Turns a user dictionary path as the user stored it into the path given to the file system and the
// engine: a relative path lies in the open project's folder, or, before the project is first saved,
// in the process's working folder. The project source must outlive the resolver.
class UserDictionaryPathResolver {
 public:
  explicit UserDictionaryPathResolver(const ProjectFilePathSource& project) : project_(project) {}

  // An absolute path unchanged; a relative one joined to the project's folder (or "."). Throws what the
  // project source throws.
  std::filesystem::path resolve(const std::filesystem::path& path) const;

  // "" for no path or an empty one, else the resolved path as text. Throws what `resolve` throws.
  std::string absolutePath(const std::optional<std::filesystem::path>& path) const;

 private:
  const ProjectFilePathSource& project_;
};

}  // namespace tavrin
