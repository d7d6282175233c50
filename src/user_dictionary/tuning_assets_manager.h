#pragma once

#include <filesystem>
#include <optional>

#include <QCoro/QCoroTask>

#include "core/log/log_sink.h"

namespace tavrin {

// The tuning-asset set. This build keeps no tuning assets: the one operation is `clear`, which the
// application model awaits at every shutdown to remove a working folder left by an earlier build.
// UI thread only.
class TuningAssetsManager {
 public:
  // `workingDir` is the folder the set unpacks into (empty: there is none). `log` must outlive it.
  explicit TuningAssetsManager(LogSink& log, std::filesystem::path workingDir = {})
      : log_(log), workingDir_(std::move(workingDir)) {}

  // The tuning-asset file in use; none in this build.
  const std::optional<std::filesystem::path>& filePath() const { return filePath_; }

  // Forgets the file and removes the working folder if there is one. A folder that cannot be
  // removed is logged ("Failed to clear.") and left: the shutdown that awaits this must go on to
  // dispose of the engine.
  QCoro::Task<void> clear();

 private:
  LogSink& log_;
  std::filesystem::path workingDir_;
  std::optional<std::filesystem::path> filePath_;
};

}  // namespace tavrin
