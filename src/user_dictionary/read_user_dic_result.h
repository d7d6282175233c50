#pragma once

#include <vector>

#include "user_dictionary/user_dic_operation_result.h"

namespace tavrin {

// The result of reading a dictionary; T is the entry type.
template <typename T>
struct ReadUserDicResult {
  UserDicOperationResult result = UserDicOperationResult::failureUnknown;
  // Declared by a JSON-lines dictionary's header; 1 for every other kind of file.
  int compatibility = 1;
  // In file order; empty whenever `result` is a failure.
  std::vector<T> entryList;

  bool operator==(const ReadUserDicResult&) const = default;

  static ReadUserDicResult failed(UserDicOperationResult status, int compatibility = 1) {
    return ReadUserDicResult{status, compatibility, {}};
  }
};

}  // namespace tavrin
