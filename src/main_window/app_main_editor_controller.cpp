#include "main_window/app_main_editor_controller.h"

#include "controls/global_key_manager.h"
#include "core/app_error.h"

namespace tavrin {

void AppMainEditorController::registElement(const std::string& key, std::function<void()> rebuild) {
  if (elements_.contains(key)) throw StateError(GlobalKeyManager::duplicateKeyMessage);
  elements_.emplace(key, std::move(rebuild));
}

void AppMainEditorController::removeElement(const std::string& key) { elements_.erase(key); }

void AppMainEditorController::rebuildElement(const std::string& key) {
  auto it = elements_.find(key);
  if (it != elements_.end() && it->second) it->second();
}

void AppMainEditorController::rebuildWidgets() {
  rebuildElement(menuBarKey);
  rebuildElement(audioPlayStopButtonKey);
  rebuildElement(audioExportButtonKey);
  if (services_.rebuildCharacterList) services_.rebuildCharacterList();
  if (services_.rebuildTextBlocks) services_.rebuildTextBlocks();
  if (services_.rebuildSerifTuning) services_.rebuildSerifTuning();
}

}  // namespace tavrin
