#pragma once

#include "user_dictionary/user_dic_operation_result.h"
#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin {

// How the managers read the engine's answers.
struct RegistrationAnswer {
  // ok: success; nothing registered under the key: failureNotExist; anything else: failureUnknown.
  static UserDicOperationResult ofUnload(UserDicEngineAnswer answer);
  // A successful registration of a file the load had to create is reported as created.
  static UserDicOperationResult withCreated(UserDicOperationResult result, bool created);
};

}  // namespace tavrin
