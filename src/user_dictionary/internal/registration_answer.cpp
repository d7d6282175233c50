#include "user_dictionary/internal/registration_answer.h"

namespace tavrin {

UserDicOperationResult RegistrationAnswer::ofUnload(UserDicEngineAnswer answer) {
  switch (answer) {
    case UserDicEngineAnswer::ok:
      return UserDicOperationResult::success;
    case UserDicEngineAnswer::noLoaded:
      return UserDicOperationResult::failureNotExist;
    default:
      return UserDicOperationResult::failureUnknown;
  }
}

UserDicOperationResult RegistrationAnswer::withCreated(UserDicOperationResult result, bool created) {
  return created && result == UserDicOperationResult::success ? UserDicOperationResult::successCreated : result;
}

}  // namespace tavrin
