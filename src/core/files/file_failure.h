#pragma once

#include <filesystem>
#include <string>

#include "core/outcome.h"

namespace tavrin {

// Why a file could not be written, in the terms a user can act on.
enum class FileFailure {
  // The file (or the drive) may not be changed.
  readOnly,
  // No right to write into the folder.
  noPermission,
  diskFull,
  folderMissing,
  other,
};

namespace FileFailureFunc {

// From the system's error number of a failed write (Outcome::code).
FileFailure of(int code);
inline FileFailure of(const Outcome& outcome) { return of(outcome.code()); }

// One plain sentence for the user.
std::string reason(FileFailure failure, bool japanese);
// In the language of the screens.
std::string reason(FileFailure failure);

// The failure of a save for the user: the file's own name (never a temporary one) and the reason.
std::string saveFailedText(const std::filesystem::path& file, FileFailure failure, bool japanese);
// In the language of the screens.
std::string saveFailedText(const std::filesystem::path& file, FileFailure failure);

}  // namespace FileFailureFunc

}  // namespace tavrin
