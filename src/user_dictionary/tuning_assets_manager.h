#pragma once

#include <filesystem>
#include <optional>

#include <QCoro/QCoroTask>

namespace tavrin {

// The tuning-asset set. This build keeps no tuning assets: the one operation is `clear`, which the
// application model awaits at every shutdown to remove a working folder left by an earlier build.
// UI thread only.
class TuningAssetsManager {
 public:
  // `workingDir` is the folder the set unpacks into (empty: there is none).
  explicit TuningAssetsManager(std::filesystem::path workingDir = {}) : workingDir_(std::move(workingDir)) {}

  // The tuning-asset file in use; none in this build.
  const std::optional<std::filesystem::path>& filePath() const { return filePath_; }

  // Forgets the file and removes the working folder if there is one. A folder that cannot be
  // removed fails with std::filesystem::filesystem_error.
  QCoro::Task<void> clear();

 private:
  std::filesystem::path workingDir_;
  std::optional<std::filesystem::path> filePath_;
};

}  // namespace tavrin
