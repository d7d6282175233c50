#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "controls/text_editing_controller.h"

namespace tavrin {

// Whether a list controller makes its path field when it is made or at its first use.
enum class PathFieldCreation { atOnce, atFirstUse };

// What the list page of one dictionary kind keeps while the dialog is closed: the path field of the
// dictionary in use and the table's scroll offset. Lives as long as the process. UI thread only.
class UserDictionaryEditListController {
 public:
  // Making the path field fails with an UnsupportedError "非サポートのユーザー辞書です。" when the kind
  // has no file extensions in this build's configuration.
  UserDictionaryEditListController(std::vector<std::string> extensionList, PathFieldCreation creation);

  // The path as the manager holds it (a relative path stays relative), or "" when it holds none.
  void init(const std::optional<std::filesystem::path>& path);
  TextEditingController& pathController();
  const std::vector<std::string>& extensionList() const { return extensionList_; }

  double scrollOffset() const { return scrollOffset_; }
  void setScrollOffset(double offset) { scrollOffset_ = offset; }
  // Where a new table starts: the stored offset when it is above 0, else 0 (also for a stored NaN).
  double initialScrollOffset() const { return scrollOffset_ > 0 ? scrollOffset_ : 0; }

 private:
  std::vector<std::string> extensionList_;
  std::optional<TextEditingController> pathText_;
  double scrollOffset_ = 0;
};

}  // namespace tavrin
