/*
 * Loads the engine as a shared library at run time and turns its exported C names into typed
 * function pointers for the tests. EngineLibrary owns the dlopen handle, and EngineApi copies the
 * addresses out of it once, when it is built. EngineApi keeps no link to the library, so the
 * EngineLibrary must live as long as the pointers are used. Failures are not thrown: a failed open
 * or a missing name becomes a null pointer, which callers have to check through isOpen() or
 * symbol(). The two free functions fetch text from length-returning calls and prepare a dictionary
 * folder.
 */
#include "engine_library.h"

#include <dlfcn.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "support/standin_lang_dictionary.h"

namespace tavrin::test {

// RTLD_NOW resolves all the functions the library needs at once, so a missing dependency shows as
// a failed open and not later in the middle of a call. RTLD_LOCAL keeps its names from being used
// to resolve symbols in libraries loaded afterwards.
EngineLibrary::EngineLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}

EngineLibrary::~EngineLibrary() {
  // Gives up one reference; the code can be unloaded once the last open of the same path is
  // closed, after which pointers taken from it must not be called.
  if (handle_) dlclose(handle_);
}

// The check for a null handle matters beyond a failed open: where RTLD_DEFAULT is defined as null,
// as in glibc, dlsym would search the running program and could return a function from somewhere
// else.
void* EngineLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

// Each type given to fn must match the C signature behind the name, because the address is simply
// cast and neither compiler nor linker can compare them. When adding a function, declare the
// member in EngineApi and add its line at the same position here, since members are initialised in
// the order of their declaration.
EngineApi::EngineApi(const EngineLibrary& l)
    : configInitialize(l.fn<IntP>("vaxo_ttsLibraryConfigInitialize")),
      initialize(l.fn<IntP>("vaxo_ttsLibraryInitialize")),
      terminate(l.fn<Int0>("vaxo_ttsLibraryTerminate")),
      talkerNew(l.fn<NewFn>("vaxo_Talker_new")),
      talkerDelete(l.fn<DeleteFn>("vaxo_Talker_delete")),
      loadLangDic(l.fn<IntPSSI>("vaxo_Talker_loadLangDic")),
      unloadLangDic(l.fn<IntPS>("vaxo_Talker_unloadLangDic")),
      selectLangDic(l.fn<IntPS>("vaxo_Talker_selectLangDic")),
      getLangDicVersion(l.fn<const char* (*)(void*, const char*)>("vaxo_Talker_getLangDicVersion")),
      loadVoiceDic(l.fn<IntPSSI>("vaxo_Talker_loadVoiceDic")),
      unloadVoiceDic(l.fn<IntPS>("vaxo_Talker_unloadVoiceDic")),
      selectVoiceDic(l.fn<IntPS>("vaxo_Talker_selectVoiceDic")),
      unloadDic(l.fn<IntPS>("vaxo_Talker_unloadDic")),
      unloadAllVoiceDic(l.fn<IntP>("vaxo_Talker_unloadAllVoiceDic")),
      generateMergedVoiceDic(l.fn<int32_t (*)(void*, const char*, const char*, const char*, int32_t)>(
          "vaxo_Talker_generateMergedVoiceDic")),
      loadUserWordDic(l.fn<IntPSSI>("vaxo_Talker_loadUserWordDic")),
      unloadUserWordDic(l.fn<IntPS>("vaxo_Talker_unloadUserWordDic")),
      loadUserEKeywordRepDicFromText(l.fn<IntPSS>("vaxo_Talker_loadUserEKeywordRepDicFromText")),
      unloadUserEKeywordRepDic(l.fn<IntPS>("vaxo_Talker_unloadUserEKeywordRepDic")),
      setDefaultConfig(l.fn<IntPP>("vaxo_Talker_setDefaultConfig")),
      setPathSet(l.fn<IntPP>("vaxo_Talker_setPathSet")),
      setSink(l.fn<IntPP>("vaxo_Talker_setSink")),
      textAnalyze(l.fn<int32_t (*)(void*, void**, int32_t, const char*, int32_t)>("vaxo_Talker_textAnalyze")),
      analyzeResultDelete(l.fn<DeleteFn>("vaxo_VaxoTtsTextAnalyzeResult_delete")),
      compileToImkana(l.fn<int32_t (*)(void*, void*, const char*, int32_t)>("vaxo_Talker_compileToImkana")),
      configNew(l.fn<NewFn>("vaxo_TalkerConfig_new")),
      configDelete(l.fn<DeleteFn>("vaxo_TalkerConfig_delete")),
      setVaxoKanaEncoding(l.fn<int32_t (*)(void*, int32_t)>("vaxo_TalkerConfig_setVaxoKanaEncoding")),
      setVolume(l.fn<IntPD>("vaxo_TalkerConfig_setVolume")),
      setMasterVolume(l.fn<IntPD>("vaxo_TalkerConfig_setMasterVolume")),
      setRate(l.fn<IntPD>("vaxo_TalkerConfig_setRate")),
      setPitch(l.fn<IntPD>("vaxo_TalkerConfig_setPitch")),
      setEmph(l.fn<IntPD>("vaxo_TalkerConfig_setEmph")),
      setWaitTime(l.fn<IntPII>("vaxo_TalkerConfig_setWaitTime")),
      setStyleColor(l.fn<IntPS>("vaxo_TalkerConfig_setStyleColor")),
      setMarkerMode(l.fn<IntPII>("vaxo_TalkerConfig_setMarkerMode")),
      imKanaNew(l.fn<NewFn>("vaxo_TtsImKana_new")),
      imKanaNewFromJson(l.fn<void* (*)(const char*)>("vaxo_TtsImKana_newFromJson")),
      imKanaDelete(l.fn<DeleteFn>("vaxo_TtsImKana_delete")),
      imKanaGetJson(l.fn<TextFn>("vaxo_TtsImKana_getJson")),
      imPhonemeNew(l.fn<NewFn>("vaxo_TtsImPhoneme_new")),
      imPhonemeDelete(l.fn<DeleteFn>("vaxo_TtsImPhoneme_delete")),
      imPhonemeGetJson(l.fn<TextFn>("vaxo_TtsImPhoneme_getJson")),
      pathSetNew(l.fn<NewFn>("vaxo_PathSet_new")),
      pathSetDelete(l.fn<DeleteFn>("vaxo_PathSet_delete")),
      pathSetAdd(l.fn<IntPSS>("vaxo_PathSet_add")),
      pathSetRemove(l.fn<IntPS>("vaxo_PathSet_remove")),
      sinkNew(l.fn<void* (*)(int32_t (*)(void*, void*), void*)>("vaxo_TtsCallbackSink_new")),
      sinkDelete(l.fn<DeleteFn>("vaxo_TtsCallbackSink_delete")),
      kanaConverterNew(l.fn<NewFn>("vaxo_VaxoKanaConverter_new")),
      kanaConverterDelete(l.fn<DeleteFn>("vaxo_VaxoKanaConverter_delete")),
      kanaToImkana(l.fn<LengthFnI>("vaxo_VaxoKanaConverter_toImkana")),
      wordDicToBin(l.fn<int32_t (*)(const char*, const char*)>("vaxo_UserWordDicParser_toBinDic")),
      symbolDicToKeywordDic(
          l.fn<int32_t (*)(const char*, const char*)>("vaxo_UserDicConverter_SymbolDicToEKeywordRepDic")),
      protectEncode(l.fn<LengthFn>("vaxo_ImKanaProtector_encode")),
      protectDecode(l.fn<LengthFn>("vaxo_ImKanaProtector_decode")),
      protectIsProtected(l.fn<int32_t (*)(const char*)>("vaxo_ImKanaProtector_isProtected")),
      protectScheme(l.fn<const char* (*)()>("vaxo_ImKanaProtector_getScheme")) {}

// The first call has no buffer and only measures; the second fills a buffer of that size. For a
// length of 5 the buffer has 6 bytes, the last for the closing zero. This needs a function that
// gives the same length for the same input both times.
std::string callForText(EngineApi::LengthFn fn, const char* input, int32_t* code) {
  const int32_t length = fn(nullptr, 0, input);
  // Set before the failure check, so the caller receives the negative code as well as a length.
  // Without it, a failure and an empty result would look the same.
  if (code) *code = length;
  if (length < 0) return {};
  // The vector starts filled with zeros, and a length of 0 still gives one byte, so the buffer is
  // never empty.
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  fn(buffer.data(), buffer.size(), input);
  return std::string(buffer.data());
}

std::filesystem::path makeLangDictionary(const std::filesystem::path& base, const std::string& key,
                                         const std::string& accentRules) {
  // The key is used twice, as the folder's name and as the dictionary's own key, so base "Lang"
  // with key "standard" gives the folder Lang/standard. Several keys can therefore share one base.
  return writeStandinLangDictionary(base / key, key, accentRules);
}

}  // namespace tavrin::test
