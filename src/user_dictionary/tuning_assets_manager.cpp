#include "user_dictionary/tuning_assets_manager.h"

#include <system_error>

namespace tavrin {

QCoro::Task<void> TuningAssetsManager::clear() {
  filePath_.reset();
  if (workingDir_.empty()) co_return;
  std::error_code error;
  std::filesystem::remove_all(workingDir_, error);
  if (error) log_.error("Failed to clear.\n    path: " + workingDir_.string() + "\n    error: " + error.message());
}

}  // namespace tavrin
