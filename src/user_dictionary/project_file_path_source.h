#pragma once

#include <filesystem>
#include <optional>

namespace tavrin {

// Where the open project's file is; relative user dictionary paths resolve against its folder. The
// project controller provides it. UI thread only.
class ProjectFilePathSource {
 public:
  virtual ~ProjectFilePathSource() = default;
  // None while the project has never been saved. May throw when there is no project to ask.
  virtual std::optional<std::filesystem::path> projectFilePath() const = 0;
};

}  // namespace tavrin
