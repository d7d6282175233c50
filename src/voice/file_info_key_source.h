#pragma once

#include <filesystem>

#include "voice/info_key_source.h"

namespace tavrin {

// The password stored in one file; white space around it (a final line break) is not part of it.
// A missing, unreadable or blank file gives nothing.
class FileInfoKeySource : public InfoKeySource {
 public:
  explicit FileInfoKeySource(std::filesystem::path file) : file_(std::move(file)) {}
  std::optional<std::string> password() const override;

  // The trimmed text, or nothing when it is blank.
  static std::optional<std::string> trimmed(const std::string& text);

 private:
  std::filesystem::path file_;
};

}  // namespace tavrin
