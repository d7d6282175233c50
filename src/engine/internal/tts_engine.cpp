/*
 * Runs the start, the end and the dictionary unloads of the speech engine and settles how each
 * failure is reported. The two library calls turn an exception into internalError, while the two
 * unload calls work the other way round and throw for an unexpected code, so their callers need a
 * catch.
 */
#include "engine/internal/tts_engine.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/internal/morvek/talker.h"

namespace tavrin {

TtsEngine::TtsEngine(std::shared_ptr<Library> library) : library_(std::move(library)) {}

ErrorCode TtsEngine::init() {
  try {
    const ErrorCode code = library_->initialize();
    return code == ErrorCode::alreadyInitialized ? ErrorCode::ok : code;
  } catch (...) {
    return ErrorCode::internalError;
  }
}

ErrorCode TtsEngine::dispose() {
  try {
    return library_->terminate();
  } catch (...) {
    return ErrorCode::internalError;
  }
}

ErrorCode TtsEngine::unloadDic(Talker& talker, std::string_view key) {
  const ErrorCode code = talker.unloadDic(key);
  // noLoaded is handed back instead of thrown, so a caller can tell a dictionary that was not
  // there from one just unloaded.
  if (code == ErrorCode::ok || code == ErrorCode::noLoaded) return code;
  throw std::runtime_error("[Morvek Error: " + std::string(ErrorCodeFunc::name(code)) + "] : Talker.unloadDic() - " +
                           std::string(key));
}

ErrorCode TtsEngine::unloadAllDic(Talker& talker) {
  const ErrorCode code = talker.unloadAllVoiceDic();
  if (code == ErrorCode::ok || code == ErrorCode::noLoaded) return code;
  throw std::runtime_error("[Morvek Error: " + std::string(ErrorCodeFunc::name(code)) +
                           "] : Talker.unloadAllVoiceDic()");
}

}  // namespace tavrin
