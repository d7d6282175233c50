#pragma once

#include <filesystem>

#include "user_dictionary/user_dic_operation_result.h"

namespace tavrin {

// The result of a write: its status and the target path exactly as the caller gave it.
struct WriteUserDicResult {
  UserDicOperationResult result = UserDicOperationResult::failureUnknown;
  std::filesystem::path path;

  bool operator==(const WriteUserDicResult&) const = default;
};

}  // namespace tavrin
