#include "user_dictionary/tuning_assets_manager.h"

namespace tavrin {

QCoro::Task<void> TuningAssetsManager::clear() {
  filePath_.reset();
  if (!workingDir_.empty()) std::filesystem::remove_all(workingDir_);
  co_return;
}

}  // namespace tavrin
