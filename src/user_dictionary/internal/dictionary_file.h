#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "user_dictionary/user_dic_operation_result.h"

namespace tavrin {

// File access shared by the dictionary readers and writers.
struct DictionaryFile {
  // The whole file, when it can be read and is strict UTF-8.
  static std::optional<std::string> readUtf8(const std::filesystem::path& path);

  // Removes the temporary sibling "<target>_temp" when it is a regular file. Only called while the
  // target itself exists, so the sibling is never the last copy of the content. Errors are ignored.
  static void removeTemporarySibling(const std::filesystem::path& target);

  // Replaces an existing file by `text` through its temporary sibling: failureNotExist when there is no
  // file, failureUnknown when any step fails (the old file then stays as it was).
  static UserDicOperationResult replaceWhole(const std::filesystem::path& target, const std::string& text);
};

}  // namespace tavrin
