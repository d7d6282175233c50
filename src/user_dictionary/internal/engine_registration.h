#pragma once

#include <filesystem>

#include <qcoro/qcorotask.h>

#include "user_dictionary/user_dic_operation_result.h"
#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin {

// Registers a phrase or symbol-pause file with the engine under its own path. An earlier registration
// under that key is removed and the file registered once more; that second answer is final.
struct EngineRegistration {
  static QCoro::Task<UserDicOperationResult> load(UserDictionaryEngine& engine, std::filesystem::path path,
                                                  UserDictionaryTypeEnum type);
};

}  // namespace tavrin
