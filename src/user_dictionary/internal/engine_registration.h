#pragma once

#include <filesystem>
#include <optional>

#include <qcoro/qcorotask.h>

#include "user_dictionary/user_dic_operation_result.h"
#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin {

// Registers a dictionary file with the engine under its own path. An earlier registration under that
// key is removed and the file registered once more; that second answer is final.
struct EngineRegistration {
  // The engine's final answer. `binPath`: the folder of compiled word dictionaries (word only).
  static QCoro::Task<UserDicEngineAnswer> answer(UserDictionaryEngine& engine, std::filesystem::path path,
                                                 UserDictionaryTypeEnum type,
                                                 std::optional<std::filesystem::path> binPath);
  // Phrase and symbol-pause files: ok is success, any other answer failureUnknown.
  static QCoro::Task<UserDicOperationResult> load(UserDictionaryEngine& engine, std::filesystem::path path,
                                                  UserDictionaryTypeEnum type);
};

}  // namespace tavrin
