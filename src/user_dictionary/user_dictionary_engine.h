#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "engine/operator/user_dictionary_type_enum.h"

namespace tavrin {

// How the engine answered a registration request, as far as the dictionary files tell answers apart.
enum class UserDicEngineAnswer {
  ok,
  alreadyLoaded,  // a dictionary is already registered under the key
  noLoaded,       // nothing is registered under the key
  formatError,    // the engine rejected the file's format
  failure,        // any other engine error
};

// The engine's answer to an encode or decode request: the text, or the error message.
struct ImStrReply {
  std::string text;
  std::string error;

  bool ok() const { return error.empty(); }
  bool operator==(const ImStrReply&) const = default;
};

// What the user dictionary files need of the speech engine. The engine operator provides it; every call
// is made on the UI thread and completes there. Arguments are taken by value because the calls suspend.
class UserDictionaryEngine {
 public:
  virtual ~UserDictionaryEngine() = default;

  // Registers the file under `key`. `binPath` is the folder of compiled word dictionaries (word only).
  virtual QCoro::Task<UserDicEngineAnswer> loadUserDic(std::string key, std::filesystem::path path,
                                                       UserDictionaryTypeEnum type,
                                                       std::optional<std::filesystem::path> binPath) = 0;
  virtual QCoro::Task<UserDicEngineAnswer> unloadUserDic(std::string key, UserDictionaryTypeEnum type) = 0;

  // Plain intermediate-language JSON text to the engine's stored form (itself a JSON text), and back.
  virtual QCoro::Task<ImStrReply> encodeImStr(std::string plain) = 0;
  virtual QCoro::Task<ImStrReply> decodeImStr(std::string stored) = 0;
};

}  // namespace tavrin
