/*
 * Forwards dictionary, setting, analysis and speech requests to one engine talker object. The
 * usual path is to copy keys and texts into NUL-terminated locals, look the function up through
 * the binding, call it with the talker's object and convert the returned number to an ErrorCode.
 * getLangDicVersion returns a text instead, and textAnalyze also reads a result block that it
 * hands back to the engine. Speech is built in steps: text is compiled into an ImKana, that into
 * an ImPhoneme, and talkByImKanaOffset takes both.
 */
#include "engine/internal/morvek/talker.h"

#include <exception>
#include <utility>

#include "engine/internal/morvek/callback_sink.h"
#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/im_kana.h"
#include "engine/internal/morvek/im_phoneme.h"
#include "engine/internal/morvek/native_text.h"
#include "engine/internal/morvek/path_set.h"
#include "engine/internal/morvek/string_char_pointer.h"
#include "engine/internal/morvek/talker_config.h"
#include "engine/internal/morvek/text_analyze_result_reader.h"

namespace tavrin {

namespace {

// The fixed integers the editor passes; what the engine makes of them is the engine's.
constexpr std::int32_t kDicLoadArgument = 1;
// User word dictionaries are loaded with 0, where language and voice dictionaries are loaded with
// 1.
constexpr std::int32_t kUserWordDicLoadArgument = 0;
constexpr std::int32_t kAnalyzeFirstArgument = 1;
constexpr std::int32_t kAnalyzeLastArgument = 0;
constexpr std::int32_t kCompileArgument = 0;

}  // namespace

// The engine object is created from binding_, because the parameter is empty after the move;
// binding_ therefore has to be declared before object_.
Talker::Talker(std::shared_ptr<MorvekBinding> binding)
    : binding_(std::move(binding)), object_(EngineObject::create<vaxo::Talker_new, vaxo::Talker_delete>(*binding_)) {}

// F supplies both the name to look up and the pointer type to call, so one body serves the engine
// functions that take the object and a single key. A key with an embedded NUL throws before the
// engine is reached.
template <typename F>
ErrorCode Talker::callWithKey(std::string_view key) {
  const NativeText nativeKey(key);
  return ErrorCodeFunc::getErrorCode(binding_->function<F>()(object_.get(), nativeKey.get()));
}

// Serves the functions that take a key, a path and one fixed integer. Both copies are made before
// the look-up, so an unusable key or path is reported ahead of a missing library file.
template <typename F>
ErrorCode Talker::callWithKeyAndPath(std::string_view key, std::string_view path, std::int32_t fixed) {
  const NativeText nativeKey(key);
  const NativeCharPointer nativePath = StringCharPointer::toNativeCharPointer(path);
  return ErrorCodeFunc::getErrorCode(binding_->function<F>()(object_.get(), nativeKey.get(), nativePath.get(), fixed));
}

ErrorCode Talker::loadLangDic(std::string_view key, std::string_view path) {
  return callWithKeyAndPath<vaxo::Talker_loadLangDic>(key, path, kDicLoadArgument);
}

ErrorCode Talker::unloadLangDic(std::string_view key) { return callWithKey<vaxo::Talker_unloadLangDic>(key); }

ErrorCode Talker::selectLangDic(std::string_view key) { return callWithKey<vaxo::Talker_selectLangDic>(key); }

// There is no ErrorCode here: a null answer from the engine becomes an empty string, which callers
// cannot tell from an empty version text.
std::string Talker::getLangDicVersion(std::string_view key) {
  const NativeText nativeKey(key);
  return StringCharPointer::fromNative(
      binding_->function<vaxo::Talker_getLangDicVersion>()(object_.get(), nativeKey.get()));
}

ErrorCode Talker::loadVoiceDic(std::string_view key, std::string_view path) {
  return callWithKeyAndPath<vaxo::Talker_loadVoiceDic>(key, path, kDicLoadArgument);
}

ErrorCode Talker::unloadVoiceDic(std::string_view key) { return callWithKey<vaxo::Talker_unloadVoiceDic>(key); }

ErrorCode Talker::selectVoiceDic(std::string_view key) { return callWithKey<vaxo::Talker_selectVoiceDic>(key); }

ErrorCode Talker::unloadAllVoiceDic() {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::Talker_unloadAllVoiceDic>()(object_.get()));
}

ErrorCode Talker::unloadDic(std::string_view key) { return callWithKey<vaxo::Talker_unloadDic>(key); }

// The engine takes the merged key first, then the base and the additional one; swapping two of
// them would still compile, as all are plain texts. The level goes over as its number, 0 for
// level1 and 1 for level2.
ErrorCode Talker::generateMergedVoiceDic(std::string_view mergedKey, std::string_view baseKey,
                                         std::string_view additionalKey, MergeProsodyLevel level) {
  const NativeText merged(mergedKey);
  const NativeText base(baseKey);
  const NativeText additional(additionalKey);
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::Talker_generateMergedVoiceDic>()(
      object_.get(), merged.get(), base.get(), additional.get(), MergeProsodyLevelFunc::engineNumber(level)));
}

ErrorCode Talker::loadUserWordDic(std::string_view key, std::string_view binPath) {
  return callWithKeyAndPath<vaxo::Talker_loadUserWordDic>(key, binPath, kUserWordDicLoadArgument);
}

ErrorCode Talker::unloadUserWordDic(std::string_view key) { return callWithKey<vaxo::Talker_unloadUserWordDic>(key); }

// This engine function has no trailing integer, so callWithKeyAndPath does not fit and its steps
// are written out here.
ErrorCode Talker::loadUserEKeywordRepDicFromText(std::string_view key, std::string_view path) {
  const NativeText nativeKey(key);
  const NativeCharPointer nativePath = StringCharPointer::toNativeCharPointer(path);
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::Talker_loadUserEKeywordRepDicFromText>()(
      object_.get(), nativeKey.get(), nativePath.get()));
}

ErrorCode Talker::unloadUserEKeywordRepDic(std::string_view key) {
  return callWithKey<vaxo::Talker_unloadUserEKeywordRepDic>(key);
}

ErrorCode Talker::setDefaultConfig(const TalkerConfig& config) {
  return ErrorCodeFunc::getErrorCode(
      binding_->function<vaxo::Talker_setDefaultConfig>()(object_.get(), config.getNative()));
}

// Hands over the raw object pointer and keeps no reference to the path set, so its lifetime stays
// with the caller. The same holds for setDefaultConfig and setSink.
ErrorCode Talker::setPathSet(const PathSet& pathSet) {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::Talker_setPathSet>()(object_.get(), pathSet.getNative()));
}

ErrorCode Talker::setSink(const CallbackSink& sink) {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::Talker_setSink>()(object_.get(), sink.getNative()));
}

ErrorCode Talker::textAnalyze(std::string_view text, TextAnalyzeResult& result) {
  const NativeText nativeText(text);
  // The release function is looked up before the analysis runs, so that a failed look-up throws
  // while there is no engine block to give back.
  const auto release = binding_->function<vaxo::VaxoTtsTextAnalyzeResult_delete>();
  const auto analyze = binding_->function<vaxo::Talker_textAnalyze>();
  // The engine gets the address of this pointer and writes its block there. If it writes none, the
  // release function is called with null.
  void* block = nullptr;
  const std::int32_t engineResult =
      analyze(object_.get(), &block, kAnalyzeFirstArgument, nativeText.get(), kAnalyzeLastArgument);

  // The block is the engine's and goes back to it whatever happens below.
  struct BlockRelease {
    decltype(release) function;
    void* block;
    ~BlockRelease() { function(block); }
  } releaseOnExit{release, block};

  // The guard must already exist here: if the conversion or the read throws, its destructor still
  // returns the block.
  const ErrorCode code = ErrorCodeFunc::getErrorCode(engineResult);
  // On any code other than ok the caller's result keeps its earlier value. The reader has to copy
  // what it keeps, since the block goes back when this function returns.
  if (code == ErrorCode::ok) result = TextAnalyzeResultReader::read(block);
  return code;
}

// The caller supplies the output object, and the engine receives its native pointer ahead of the
// text.
ErrorCode Talker::compileToImKana(ImKana& imKana, std::string_view text) {
  const NativeText nativeText(text);
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::Talker_compileToImkana>()(
      object_.get(), imKana.getNative(), nativeText.get(), kCompileArgument));
}

// The output again comes before the input; imKana is const here and would normally come from an
// earlier compileToImKana.
ErrorCode Talker::compileToImPhoneme(ImPhoneme& imPhoneme, const ImKana& imKana) {
  return ErrorCodeFunc::getErrorCode(
      binding_->function<vaxo::Talker_compileToImphoneme>()(object_.get(), imPhoneme.getNative(), imKana.getNative()));
}

// Both offsets reach the engine unchanged, with no range check on this side. The event functions
// run nested inside this call, so callbacks have finished by the time the code is returned.
ErrorCode Talker::talkByImKanaOffset(ImPhoneme& imPhoneme, const ImKana& imKana, std::size_t sentenceOffset,
                                     std::size_t timelineOffset) {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::Talker_talkByImKanaOffset>()(
      object_.get(), imPhoneme.getNative(), imKana.getNative(), sentenceOffset, timelineOffset));
}

}  // namespace tavrin
