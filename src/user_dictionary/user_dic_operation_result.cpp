#include "user_dictionary/user_dic_operation_result.h"

namespace tavrin {

bool UserDicOperationResultStatusMethods::isNotSuccess(UserDicOperationResult result) {
  return result != UserDicOperationResult::success && result != UserDicOperationResult::successCreated;
}

std::string UserDicOperationResultStatusMethods::text(UserDicOperationResult result) {
  const char* name = "failureUnknown";
  switch (result) {
    case UserDicOperationResult::success:
      name = "success";
      break;
    case UserDicOperationResult::successCreated:
      name = "successCreated";
      break;
    case UserDicOperationResult::failureNotExist:
      name = "failureNotExist";
      break;
    case UserDicOperationResult::failureBadFormat:
      name = "failureBadFormat";
      break;
    case UserDicOperationResult::failureUnknown:
      name = "failureUnknown";
      break;
  }
  return std::string("UserDicOperationResult.") + name;
}

}  // namespace tavrin
