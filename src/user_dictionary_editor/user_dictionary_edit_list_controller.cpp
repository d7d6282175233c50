#include "user_dictionary_editor/user_dictionary_edit_list_controller.h"

#include "core/app_error.h"

namespace tavrin {

UserDictionaryEditListController::UserDictionaryEditListController(std::vector<std::string> extensionList,
                                                                   PathFieldCreation creation)
    : extensionList_(std::move(extensionList)) {
  if (creation == PathFieldCreation::atOnce) pathController();
}

TextEditingController& UserDictionaryEditListController::pathController() {
  if (!pathText_) {
    if (extensionList_.empty()) throw UnsupportedError("非サポートのユーザー辞書です。");
    pathText_.emplace();
  }
  return *pathText_;
}

void UserDictionaryEditListController::init(const std::optional<std::filesystem::path>& path) {
  const QString text = path ? QString::fromStdString(path->string()) : QString();
  TextEditingController& field = pathController();
  if (field.qText() != text) field.setText(text);
}

}  // namespace tavrin
