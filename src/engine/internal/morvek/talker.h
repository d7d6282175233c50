#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/error_code.h"
#include "engine/internal/morvek/engine_object.h"
#include "engine/internal/morvek/merge_prosody_level.h"
#include "engine/internal/morvek/text_analyze_result.h"

namespace tavrin {

class CallbackSink;
class ImKana;
class ImPhoneme;
class PathSet;
class TalkerConfig;

// The engine's talker: loaded dictionaries, the current language and voice, and the three jobs
// (analyse, compile, speak). Every operation returns the engine's code unchanged; the talker
// neither retries nor logs. Keys are UTF-8; paths are file paths.
// Thread: the engine worker only; the sink's events come back on it during talkByImKanaOffset.
class Talker {
 public:
  // Throws MorvekError (objectNotCreated) for a null object.
  explicit Talker(std::shared_ptr<MorvekBinding> binding);

  ErrorCode loadLangDic(std::string_view key, std::string_view path);
  ErrorCode unloadLangDic(std::string_view key);
  ErrorCode selectLangDic(std::string_view key);
  // "" when the engine gives no text.
  std::string getLangDicVersion(std::string_view key);
  ErrorCode loadVoiceDic(std::string_view key, std::string_view path);
  ErrorCode unloadVoiceDic(std::string_view key);
  ErrorCode selectVoiceDic(std::string_view key);
  ErrorCode unloadAllVoiceDic();
  ErrorCode unloadDic(std::string_view key);
  ErrorCode generateMergedVoiceDic(std::string_view mergedKey, std::string_view baseKey, std::string_view additionalKey,
                                   MergeProsodyLevel level);
  ErrorCode loadUserWordDic(std::string_view key, std::string_view binPath);
  ErrorCode unloadUserWordDic(std::string_view key);
  ErrorCode loadUserEKeywordRepDicFromText(std::string_view key, std::string_view path);
  ErrorCode unloadUserEKeywordRepDic(std::string_view key);

  // The objects handed over must stay alive until the talk call that uses them has returned.
  ErrorCode setDefaultConfig(const TalkerConfig& config);
  ErrorCode setPathSet(const PathSet& pathSet);
  ErrorCode setSink(const CallbackSink& sink);

  // On ok, `result` is replaced by the text's sentences and highlights; otherwise it is left as it
  // was. The engine's result block is released in every case. Throws MorvekError when the block
  // cannot be read (a null or non-UTF-8 text, a broken list), after releasing it.
  ErrorCode textAnalyze(std::string_view text, TextAnalyzeResult& result);
  ErrorCode compileToImKana(ImKana& imKana, std::string_view text);
  ErrorCode compileToImPhoneme(ImPhoneme& imPhoneme, const ImKana& imKana);
  // Speaks the imkana through the sink set last; returns once speech has ended. userCanceled
  // when the sink's event function asked the engine to stop.
  ErrorCode talkByImKanaOffset(ImPhoneme& imPhoneme, const ImKana& imKana, std::size_t sentenceOffset,
                               std::size_t timelineOffset);

  void* getNative() const { return object_.get(); }

 private:
  template <typename F>
  ErrorCode callWithKey(std::string_view key);
  template <typename F>
  ErrorCode callWithKeyAndPath(std::string_view key, std::string_view path, std::int32_t fixed);

  std::shared_ptr<MorvekBinding> binding_;
  EngineObject object_;
};

}  // namespace tavrin
