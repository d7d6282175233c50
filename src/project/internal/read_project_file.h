#pragma once

#include <optional>
#include <string>

#include "project/project_setting.h"

namespace tavrin {

// A project file as read off the UI thread.
struct ReadProjectFile {
  // False when the file could not be read at all (`error` says why).
  bool readable = false;
  // Absent when the text is no project file: `error` says why and `content` holds the text.
  std::optional<ProjectSetting> setting;
  std::string error;
  std::string content;

  // Reads and decodes the file at `path`. A text that is no project file is then read whole, so that
  // it can be set aside as it is. Blocks: run it off the UI thread.
  static ReadProjectFile read(const std::string& path);
  // A file that cannot be read for `error` (a folder, a failed look at it).
  static ReadProjectFile unreadable(std::string error);
};

}  // namespace tavrin
