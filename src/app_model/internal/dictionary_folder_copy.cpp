#include "app_model/internal/dictionary_folder_copy.h"

#include <QUuid>

namespace tavrin::app_model_internal {

namespace fs = std::filesystem;

namespace {

bool isWithin(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // a trailing separator
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

fs::path sibling(const fs::path& destination, const char* purpose) {
  const std::string unique = QUuid::createUuid().toString(QUuid::Id128).toStdString();
  return destination.parent_path() / (destination.filename().string() + "_" + purpose + "_" + unique);
}

}  // namespace

FolderCopyOutcome copyFolderReplacing(const fs::path& source, const fs::path& destination, std::string& error) {
  std::error_code code;
  if (!fs::is_directory(source, code)) return FolderCopyOutcome::sourceMissing;
  const fs::path from = fs::weakly_canonical(source, code);
  const fs::path to = fs::weakly_canonical(fs::absolute(destination), code);
  if (code) {
    error = code.message();
    return FolderCopyOutcome::failed;
  }
  if (isWithin(from, to) || isWithin(to, from)) return FolderCopyOutcome::overlapping;

  fs::create_directories(to.parent_path(), code);
  const fs::path fresh = sibling(to, "installing");
  fs::copy(from, fresh, fs::copy_options::recursive | fs::copy_options::copy_symlinks, code);
  if (code) {
    error = code.message();
    std::error_code ignored;
    fs::remove_all(fresh, ignored);
    return FolderCopyOutcome::failed;
  }
  const fs::path old = sibling(to, "replaced");
  const bool hadOld = fs::exists(fs::symlink_status(to, code));
  if (hadOld) fs::rename(to, old, code);
  if (!code) fs::rename(fresh, to, code);
  if (code) {
    error = code.message();
    std::error_code ignored;
    if (hadOld && !fs::exists(to, ignored)) fs::rename(old, to, ignored);
    fs::remove_all(fresh, ignored);
    return FolderCopyOutcome::failed;
  }
  if (hadOld) fs::remove_all(old, code);  // a leftover is harmless; the new copy is in place
  return FolderCopyOutcome::copied;
}

}  // namespace tavrin::app_model_internal
