#pragma once

#include <filesystem>
#include <string>

#include <QCoro/QCoroTask>

#include "engine/operator/tesmo_error_code.h"
#include "engine/operator/user_dictionary_type_enum.h"
#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin {

// What the external audio items need of the speech engine: a keyword dictionary registered as a
// phrase dictionary, the audio files in the engine's path set, and the stored form of the
// intermediate language. The engine operator stands behind it (OperatorExternalAudioEngine);
// every call is made on the UI thread and completes there. Failures are codes, never exceptions.
class ExternalAudioEngine {
 public:
  virtual ~ExternalAudioEngine() = default;

  virtual QCoro::Task<TesmoErrorCode> loadUserDic(std::string key, std::filesystem::path path,
                                                  UserDictionaryTypeEnum type) = 0;
  virtual QCoro::Task<TesmoErrorCode> unloadUserDic(std::string key, UserDictionaryTypeEnum type) = 0;
  virtual QCoro::Task<TesmoErrorCode> pathSetAdd(std::string key, std::filesystem::path path) = 0;
  virtual QCoro::Task<TesmoErrorCode> pathSetRemove(std::string key) = 0;
  // Plain intermediate-language JSON text to the engine's stored form (itself a JSON text).
  virtual QCoro::Task<ImStrReply> encodeImStr(std::string plain) = 0;
};

}  // namespace tavrin
