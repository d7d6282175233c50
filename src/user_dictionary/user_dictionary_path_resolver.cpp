#include "user_dictionary/user_dictionary_path_resolver.h"

namespace tavrin {

std::filesystem::path UserDictionaryPathResolver::resolve(const std::filesystem::path& path) const {
  if (path.is_absolute()) return path;
  const auto projectFile = project_.projectFilePath();
  // An unsaved project has no folder yet: its placeholder name lies in the working folder.
  std::filesystem::path folder = projectFile ? projectFile->parent_path() : std::filesystem::path();
  if (folder.empty()) folder = ".";
  return folder / path;
}

std::string UserDictionaryPathResolver::absolutePath(const std::optional<std::filesystem::path>& path) const {
  if (!path || path->empty()) return "";
  return resolve(*path).string();
}

}  // namespace tavrin
