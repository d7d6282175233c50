#pragma once

#include <memory>
#include <string_view>

#include "engine/error_code.h"
#include "engine/internal/morvek/library.h"

namespace tavrin {

class Talker;

// The engine worker's owner of the engine library: starts and ends it and unloads dictionaries.
// Thread: the engine worker only.
class TtsEngine {
 public:
  explicit TtsEngine(std::shared_ptr<Library> library);

  // ok also when the library was already initialised; a raised binding error gives internalError.
  ErrorCode init();
  // A raised binding error gives internalError.
  ErrorCode dispose();
  // ok or noLoaded; any other code throws std::runtime_error
  // "[Morvek Error: <code>] : Talker.unloadDic() - <key>".
  ErrorCode unloadDic(Talker& talker, std::string_view key);
  // ok or noLoaded; any other code throws "[Morvek Error: <code>] : Talker.unloadAllVoiceDic()".
  ErrorCode unloadAllDic(Talker& talker);

 private:
  std::shared_ptr<Library> library_;
};

}  // namespace tavrin
