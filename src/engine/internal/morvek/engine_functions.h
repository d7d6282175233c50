#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/internal/morvek/engine_function.h"

// The engine's C functions, each with the name it is looked up by and the signature it is called
// with. Handles are opaque pointers; results are 32-bit signed unless a handle, a text or a
// length is returned; keys and texts are NUL-terminated UTF-8, paths NUL-terminated native text.
namespace tavrin::vaxo {

// The engine's event function: the sink's user data and the engine's event record in, an
// OutEventResult number out. Called synchronously on the thread that made the talk call.
using EventFunction = std::int32_t (*)(void* userData, const void* event);

// Library life. The configuration block is 32 opaque bytes.
using ttsLibraryConfigInitialize = EngineFunction<"vaxo_ttsLibraryConfigInitialize", std::int32_t(void*)>;
using ttsLibraryInitialize = EngineFunction<"vaxo_ttsLibraryInitialize", std::int32_t(void*)>;
using ttsLibraryTerminate = EngineFunction<"vaxo_ttsLibraryTerminate", std::int32_t()>;

// Talker.
using Talker_new = EngineFunction<"vaxo_Talker_new", void*()>;
using Talker_delete = EngineFunction<"vaxo_Talker_delete", void(void*)>;
using Talker_loadLangDic =
    EngineFunction<"vaxo_Talker_loadLangDic", std::int32_t(void*, const char*, const char*, std::int32_t)>;
using Talker_unloadLangDic = EngineFunction<"vaxo_Talker_unloadLangDic", std::int32_t(void*, const char*)>;
using Talker_selectLangDic = EngineFunction<"vaxo_Talker_selectLangDic", std::int32_t(void*, const char*)>;
using Talker_getLangDicVersion = EngineFunction<"vaxo_Talker_getLangDicVersion", const char*(void*, const char*)>;
using Talker_loadVoiceDic =
    EngineFunction<"vaxo_Talker_loadVoiceDic", std::int32_t(void*, const char*, const char*, std::int32_t)>;
using Talker_unloadVoiceDic = EngineFunction<"vaxo_Talker_unloadVoiceDic", std::int32_t(void*, const char*)>;
using Talker_selectVoiceDic = EngineFunction<"vaxo_Talker_selectVoiceDic", std::int32_t(void*, const char*)>;
using Talker_unloadDic = EngineFunction<"vaxo_Talker_unloadDic", std::int32_t(void*, const char*)>;
using Talker_unloadAllVoiceDic = EngineFunction<"vaxo_Talker_unloadAllVoiceDic", std::int32_t(void*)>;
using Talker_generateMergedVoiceDic =
    EngineFunction<"vaxo_Talker_generateMergedVoiceDic",
                   std::int32_t(void*, const char*, const char*, const char*, std::int32_t)>;
using Talker_loadUserWordDic =
    EngineFunction<"vaxo_Talker_loadUserWordDic", std::int32_t(void*, const char*, const char*, std::int32_t)>;
using Talker_unloadUserWordDic = EngineFunction<"vaxo_Talker_unloadUserWordDic", std::int32_t(void*, const char*)>;
using Talker_loadUserEKeywordRepDicFromText =
    EngineFunction<"vaxo_Talker_loadUserEKeywordRepDicFromText", std::int32_t(void*, const char*, const char*)>;
using Talker_unloadUserEKeywordRepDic =
    EngineFunction<"vaxo_Talker_unloadUserEKeywordRepDic", std::int32_t(void*, const char*)>;
using Talker_setDefaultConfig = EngineFunction<"vaxo_Talker_setDefaultConfig", std::int32_t(void*, void*)>;
using Talker_setPathSet = EngineFunction<"vaxo_Talker_setPathSet", std::int32_t(void*, void*)>;
using Talker_setSink = EngineFunction<"vaxo_Talker_setSink", std::int32_t(void*, void*)>;
// Arguments: talker, slot receiving the engine's result block, 1, text, 0.
using Talker_textAnalyze =
    EngineFunction<"vaxo_Talker_textAnalyze", std::int32_t(void*, void**, std::int32_t, const char*, std::int32_t)>;
using VaxoTtsTextAnalyzeResult_delete = EngineFunction<"vaxo_VaxoTtsTextAnalyzeResult_delete", void(void*)>;
using Talker_compileToImkana =
    EngineFunction<"vaxo_Talker_compileToImkana", std::int32_t(void*, void*, const char*, std::int32_t)>;
using Talker_compileToImphoneme = EngineFunction<"vaxo_Talker_compileToImphoneme", std::int32_t(void*, void*, void*)>;
using Talker_talkByImKanaOffset =
    EngineFunction<"vaxo_Talker_talkByImKanaOffset", std::int32_t(void*, void*, void*, std::size_t, std::size_t)>;

// Talker configuration.
using TalkerConfig_new = EngineFunction<"vaxo_TalkerConfig_new", void*()>;
using TalkerConfig_delete = EngineFunction<"vaxo_TalkerConfig_delete", void(void*)>;
using TalkerConfig_setVaxoKanaEncoding =
    EngineFunction<"vaxo_TalkerConfig_setVaxoKanaEncoding", std::int32_t(void*, std::int32_t)>;
using TalkerConfig_setVolume = EngineFunction<"vaxo_TalkerConfig_setVolume", std::int32_t(void*, double)>;
using TalkerConfig_setMasterVolume = EngineFunction<"vaxo_TalkerConfig_setMasterVolume", std::int32_t(void*, double)>;
using TalkerConfig_setRate = EngineFunction<"vaxo_TalkerConfig_setRate", std::int32_t(void*, double)>;
using TalkerConfig_setPitch = EngineFunction<"vaxo_TalkerConfig_setPitch", std::int32_t(void*, double)>;
using TalkerConfig_setEmph = EngineFunction<"vaxo_TalkerConfig_setEmph", std::int32_t(void*, double)>;
using TalkerConfig_setWaitTime =
    EngineFunction<"vaxo_TalkerConfig_setWaitTime", std::int32_t(void*, std::int32_t, std::int32_t)>;
using TalkerConfig_setStyleColor = EngineFunction<"vaxo_TalkerConfig_setStyleColor", std::int32_t(void*, const char*)>;
using TalkerConfig_setMarkerMode =
    EngineFunction<"vaxo_TalkerConfig_setMarkerMode", std::int32_t(void*, std::int32_t, std::int32_t)>;

// Intermediate language, phoneme form, path set.
using TtsImKana_new = EngineFunction<"vaxo_TtsImKana_new", void*()>;
using TtsImKana_newFromJson = EngineFunction<"vaxo_TtsImKana_newFromJson", void*(const char*)>;
using TtsImKana_delete = EngineFunction<"vaxo_TtsImKana_delete", void(void*)>;
using TtsImKana_getJson = EngineFunction<"vaxo_TtsImKana_getJson", const char*(void*)>;
using TtsImPhoneme_new = EngineFunction<"vaxo_TtsImPhoneme_new", void*()>;
using TtsImPhoneme_delete = EngineFunction<"vaxo_TtsImPhoneme_delete", void(void*)>;
using TtsImPhoneme_getJson = EngineFunction<"vaxo_TtsImPhoneme_getJson", const char*(void*)>;
using PathSet_new = EngineFunction<"vaxo_PathSet_new", void*()>;
using PathSet_delete = EngineFunction<"vaxo_PathSet_delete", void(void*)>;
using PathSet_add = EngineFunction<"vaxo_PathSet_add", std::int32_t(void*, const char*, const char*)>;
using PathSet_remove = EngineFunction<"vaxo_PathSet_remove", std::int32_t(void*, const char*)>;

// Converters. toImkana takes no converter handle and returns a length, not a result code.
using VaxoKanaConverter_new = EngineFunction<"vaxo_VaxoKanaConverter_new", void*()>;
using VaxoKanaConverter_delete = EngineFunction<"vaxo_VaxoKanaConverter_delete", void(void*)>;
using VaxoKanaConverter_toImkana =
    EngineFunction<"vaxo_VaxoKanaConverter_toImkana", std::int32_t(char*, std::size_t, const char*, std::int32_t)>;
// Destination first, then source.
using UserWordDicParser_toBinDic =
    EngineFunction<"vaxo_UserWordDicParser_toBinDic", std::int32_t(const char*, const char*)>;
// Source first, then destination.
using UserDicConverter_SymbolDicToEKeywordRepDic =
    EngineFunction<"vaxo_UserDicConverter_SymbolDicToEKeywordRepDic", std::int32_t(const char*, const char*)>;

// Event sink.
using TtsCallbackSink_new = EngineFunction<"vaxo_TtsCallbackSink_new", void*(EventFunction, void*)>;
using TtsCallbackSink_delete = EngineFunction<"vaxo_TtsCallbackSink_delete", void(void*)>;

}  // namespace tavrin::vaxo
