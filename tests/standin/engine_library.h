#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tavrin::test {

// The stand-in engine opened by path and called through symbols looked up by name, as the
// editor's binding does. Handles are opaque pointers.
class EngineLibrary {
 public:
  explicit EngineLibrary(const std::string& path);
  ~EngineLibrary();
  EngineLibrary(const EngineLibrary&) = delete;
  EngineLibrary& operator=(const EngineLibrary&) = delete;

  bool isOpen() const { return handle_ != nullptr; }
  // Null when the library does not export the name.
  void* symbol(const char* name) const;

  template <class F>
  F fn(const char* name) const {
    return reinterpret_cast<F>(symbol(name));
  }

 private:
  void* handle_ = nullptr;
};

// The functions the tests call, looked up once.
struct EngineApi {
  explicit EngineApi(const EngineLibrary& library);

  using Int0 = int32_t (*)();
  using IntP = int32_t (*)(void*);
  using IntPS = int32_t (*)(void*, const char*);
  using IntPSS = int32_t (*)(void*, const char*, const char*);
  using IntPSSI = int32_t (*)(void*, const char*, const char*, int32_t);
  using IntPP = int32_t (*)(void*, void*);
  using IntPD = int32_t (*)(void*, double);
  using IntPII = int32_t (*)(void*, int32_t, int32_t);
  using NewFn = void* (*)();
  using DeleteFn = void (*)(void*);
  using TextFn = const char* (*)(void*);
  using LengthFn = int32_t (*)(char*, size_t, const char*);
  using LengthFnI = int32_t (*)(char*, size_t, const char*, int32_t);

  IntP configInitialize;
  IntP initialize;
  Int0 terminate;
  NewFn talkerNew;
  DeleteFn talkerDelete;
  IntPSSI loadLangDic;
  IntPS unloadLangDic;
  IntPS selectLangDic;
  const char* (*getLangDicVersion)(void*, const char*);
  IntPSSI loadVoiceDic;
  IntPS unloadVoiceDic;
  IntPS selectVoiceDic;
  IntPS unloadDic;
  IntP unloadAllVoiceDic;
  int32_t (*generateMergedVoiceDic)(void*, const char*, const char*, const char*, int32_t);
  IntPSSI loadUserWordDic;
  IntPS unloadUserWordDic;
  IntPSS loadUserEKeywordRepDicFromText;
  IntPS unloadUserEKeywordRepDic;
  IntPP setDefaultConfig;
  IntPP setPathSet;
  IntPP setSink;
  int32_t (*textAnalyze)(void*, void**, int32_t, const char*, int32_t);
  DeleteFn analyzeResultDelete;
  int32_t (*compileToImkana)(void*, void*, const char*, int32_t);
  NewFn configNew;
  DeleteFn configDelete;
  int32_t (*setVaxoKanaEncoding)(void*, int32_t);
  IntPD setVolume;
  IntPD setMasterVolume;
  IntPD setRate;
  IntPD setPitch;
  IntPD setEmph;
  IntPII setWaitTime;
  IntPS setStyleColor;
  IntPII setMarkerMode;
  NewFn imKanaNew;
  void* (*imKanaNewFromJson)(const char*);
  DeleteFn imKanaDelete;
  TextFn imKanaGetJson;
  NewFn imPhonemeNew;
  DeleteFn imPhonemeDelete;
  TextFn imPhonemeGetJson;
  NewFn pathSetNew;
  DeleteFn pathSetDelete;
  IntPSS pathSetAdd;
  IntPS pathSetRemove;
  void* (*sinkNew)(int32_t (*)(void*, void*), void*);
  DeleteFn sinkDelete;
  NewFn kanaConverterNew;
  DeleteFn kanaConverterDelete;
  LengthFnI kanaToImkana;
  int32_t (*wordDicToBin)(const char*, const char*);
  int32_t (*symbolDicToKeywordDic)(const char*, const char*);
  LengthFn protectEncode;
  LengthFn protectDecode;
  int32_t (*protectIsProtected)(const char*);
  const char* (*protectScheme)();
};

// Calls a length-returning function twice, as the binding does; nothing on a failure code.
std::string callForText(EngineApi::LengthFn fn, const char* input, int32_t* code = nullptr);

// A language dictionary folder "<base>/<key>" holding links to the system analysis dictionary,
// its dicrc and "<key>.vaxoldic"; returns the .vaxoldic path.
std::filesystem::path makeLangDictionary(const std::filesystem::path& base, const std::string& key,
                                         const std::string& accentRules = "standard");

// The result codes, as the editor reads them.
enum EngineCode : int32_t {
  kOk = 0,
  kInternalError = -1,
  kUnsupported = -2,
  kInvalidArgument = -3,
  kFormat = -4,
  kAlreadyInitialized = -5,
  kNoInitialized = -6,
  kNoent = -7,
  kAlreadyLoaded = -8,
  kNoLoaded = -9,
  kResourceFull = -13,
  kNoNlpDll = -14,
};

}  // namespace tavrin::test
