#pragma once

#include <filesystem>
#include <optional>

#include "user_dictionary/user_dic_operation_result.h"

namespace tavrin {

// The base of a manager that holds one dictionary file object (the master-word manager builds on it);
// the derived manager holds the dictionary object itself.
class UserDictionaryManager {
 public:
  virtual ~UserDictionaryManager() = default;

  // The path of the file in use, set by readyLoad; none before.
  const std::optional<std::filesystem::path>& path() const { return path_; }

  // Creates an empty file (and its missing folders) when none exists at `path`, which is used as given,
  // and remembers the path: successCreated when the file was created, success when it existed,
  // failureUnknown (path unchanged) when it cannot be made.
  UserDicOperationResult readyLoad(const std::filesystem::path& path);

 private:
  std::optional<std::filesystem::path> path_;
};

}  // namespace tavrin
