#pragma once

#include <string>

namespace tavrin {

// The status of every dictionary operation.
enum class UserDicOperationResult {
  success,
  successCreated,  // a load found no file and created it
  failureNotExist,
  failureBadFormat,
  failureUnknown,  // also a write refused because another write is running
};

struct UserDicOperationResultStatusMethods {
  static bool isNotSuccess(UserDicOperationResult result);
  // "UserDicOperationResult." followed by the value's name, as logs print it.
  static std::string text(UserDicOperationResult result);
};

}  // namespace tavrin
