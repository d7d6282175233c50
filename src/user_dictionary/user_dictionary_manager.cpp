#include "user_dictionary/user_dictionary_manager.h"

#include "core/files/atomic_file.h"

namespace tavrin {

UserDicOperationResult UserDictionaryManager::readyLoad(const std::filesystem::path& path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (error) return UserDicOperationResult::failureUnknown;
  if (!exists) {
    if (path.has_parent_path()) {
      std::filesystem::create_directories(path.parent_path(), error);
      if (error) return UserDicOperationResult::failureUnknown;
    }
    if (AtomicFile::write(path, "").failed()) return UserDicOperationResult::failureUnknown;
  }
  path_ = path;
  return exists ? UserDicOperationResult::success : UserDicOperationResult::successCreated;
}

}  // namespace tavrin
