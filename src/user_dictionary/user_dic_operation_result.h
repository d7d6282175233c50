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

namespace UserDicOperationResultStatusMethods {
bool isNotSuccess(UserDicOperationResult result);
// "UserDicOperationResult." followed by the value's name, as logs print it.
std::string text(UserDicOperationResult result);
}  // namespace UserDicOperationResultStatusMethods

}  // namespace tavrin
