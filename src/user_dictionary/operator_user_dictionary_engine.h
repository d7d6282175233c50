#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "engine/operator/engine_operator.h"
#include "engine/operator/tesmo_error_code.h"
#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin {

// The user dictionary files' view of the speech engine, served by the engine operator. The operator's
// errors come back as answers or error texts, never as exceptions. The operator must outlive this
// object and its tasks; UI thread only.
class OperatorUserDictionaryEngine : public UserDictionaryEngine {
 public:
  explicit OperatorUserDictionaryEngine(EngineOperator& engineOperator) : operator_(engineOperator) {}

  QCoro::Task<UserDicEngineAnswer> loadUserDic(std::string key, std::filesystem::path path, UserDictionaryTypeEnum type,
                                               std::optional<std::filesystem::path> binPath) override;
  QCoro::Task<UserDicEngineAnswer> unloadUserDic(std::string key, UserDictionaryTypeEnum type) override;
  QCoro::Task<ImStrReply> encodeImStr(std::string plain) override;
  QCoro::Task<ImStrReply> decodeImStr(std::string stored) override;

  // Both of the engine's format errors are format errors to the dictionaries; codes they do not tell
  // apart are failures.
  static UserDicEngineAnswer answerOf(TesmoErrorCode code);

 private:
  EngineOperator& operator_;
};

}  // namespace tavrin
