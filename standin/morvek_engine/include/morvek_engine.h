/*
 * C interface of the Morvek speech engine (stand-in build).
 *
 * Every function is exported under its own name; callers open the library by path and look each
 * function up by name. Keys and texts are NUL-terminated UTF-8; paths are NUL-terminated in the
 * system's native encoding (UTF-8 on Linux). Texts returned by the engine are owned by the engine
 * and stay valid until the object that returned them is changed or deleted.
 *
 * Threads: one talker and everything handed to it are used from one thread at a time. Event
 * functions are called synchronously on the thread that called the talk function.
 */
#ifndef MORVEK_ENGINE_H
#define MORVEK_ENGINE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define VAXO_API __attribute__((visibility("default")))
#else
#define VAXO_API
#endif

/* Result of every engine call that returns an int. */
typedef enum vaxo_ErrorCode {
    VAXO_OK = 0,
    VAXO_INTERNAL_ERROR = -1,
    VAXO_UNSUPPORTED = -2,
    VAXO_INVALID_ARGUMENT = -3,
    VAXO_FORMAT = -4,
    VAXO_ALREADY_INITIALIZED = -5,
    VAXO_NO_INITIALIZED = -6,
    VAXO_NOENT = -7,
    VAXO_ALREADY_LOADED = -8,
    VAXO_NO_LOADED = -9,
    VAXO_NOMEM = -10,
    VAXO_USER_CANCELED = -11,
    VAXO_USER_CALLBACK = -12,
    VAXO_RESOURCE_FULL = -13,
    VAXO_NO_NLP_DLL = -14,
    VAXO_SEMN_FORMAT = 1
} vaxo_ErrorCode;

/* Opaque handles. */
typedef struct vaxo_Talker vaxo_Talker;
typedef struct vaxo_TalkerConfig vaxo_TalkerConfig;
typedef struct vaxo_TtsImKana vaxo_TtsImKana;
typedef struct vaxo_TtsImPhoneme vaxo_TtsImPhoneme;
typedef struct vaxo_PathSet vaxo_PathSet;
typedef struct vaxo_TtsCallbackSink vaxo_TtsCallbackSink;
typedef struct vaxo_VaxoKanaConverter vaxo_VaxoKanaConverter;

/* Library configuration block: 32 bytes, filled by vaxo_ttsLibraryConfigInitialize. */
typedef struct vaxo_TtsLibraryConfig {
    uint32_t magic;
    uint32_t version;
    uint64_t reserved[3];
} vaxo_TtsLibraryConfig;

/* Pause kinds of vaxo_TalkerConfig_setWaitTime (0 to 2 are accepted and not used). */
enum { VAXO_WAIT_MIDDLE = 3, VAXO_WAIT_LONG = 4, VAXO_WAIT_EOS = 5 };

/* Marker kinds of vaxo_TalkerConfig_setMarkerMode and of marker entries. */
enum { VAXO_MARKER_BOOKMARK = 0, VAXO_MARKER_LIPSYNC = 1, VAXO_MARKER_ACCENT = 2, VAXO_MARKER_PHRASE = 3 };

/* Which voice of a merged pair gives the prosody. */
enum { VAXO_MERGE_LEVEL1 = 0, VAXO_MERGE_LEVEL2 = 1 };

/* Event ids passed to the event function. */
typedef enum vaxo_OutEventId {
    VAXO_EVENT_BEGIN = 0,
    VAXO_EVENT_BEGIN_SENTENCE = 1,
    VAXO_EVENT_VAXOKANA = 2,
    VAXO_EVENT_BUFREQ = 3,
    VAXO_EVENT_BUFDONE = 4,
    VAXO_EVENT_MARKER = 5,
    VAXO_EVENT_END_SENTENCE = 6,
    VAXO_EVENT_END = 7
} vaxo_OutEventId;

/* Values the event function returns. */
enum { VAXO_EVENT_RESULT_SUCCESS = 0, VAXO_EVENT_RESULT_CANCEL = 1, VAXO_EVENT_RESULT_ERROR = 2 };

/* One marker entry, 80 bytes. */
typedef struct vaxo_MarkerInfo {
    int32_t type;
    int32_t padding0;
    uint64_t audioSamplePos;
    uint64_t inputTextPos;
    uint64_t inputTextSize;
    const char* bookmarkId;
    uint64_t bookmarkIdSize;
    const char* phoneme;
    uint64_t phonemeSize;
    int32_t accentIndex;
    int32_t phraseIndex;
    int32_t phonemeDuration;
    int32_t padding1;
} vaxo_MarkerInfo;

/* Buffers lent by the event function to the engine between bufreq and bufdone. At bufreq the
 * handler fills all four fields (capacities); the engine then sets audioBufferSize to the bytes it
 * filled before bufdone and markerCount to the number of markers written before each marker event. */
typedef struct vaxo_EventInfo {
    void* audioBuffer;
    uint64_t audioBufferSize;
    vaxo_MarkerInfo* markers;
    uint64_t markerCount;
} vaxo_EventInfo;

/* Event record passed with every event. */
typedef struct vaxo_OutEvent {
    int32_t id;
    int32_t padding;
    vaxo_EventInfo* info;
} vaxo_OutEvent;

typedef int32_t (*vaxo_EventFunction)(void* userData, vaxo_OutEvent* event);

/* Text analysis result. */
typedef struct vaxo_SentenceAnalyzeResultElm {
    const char* text;
    uint64_t reserved;
    int64_t offset; /* bytes into the UTF-8 of text */
    int64_t size;   /* bytes */
} vaxo_SentenceAnalyzeResultElm;

typedef struct vaxo_HighlightAnalyzeResultElm {
    const char* text;
    uint64_t reserved;
    int64_t offset;
    int64_t size;
    int64_t length;
} vaxo_HighlightAnalyzeResultElm;

typedef struct vaxo_VaxoTtsTextAnalyzeResult {
    int64_t sentenceCount;
    vaxo_SentenceAnalyzeResultElm* sentences;
    int64_t highlightCount;
    vaxo_HighlightAnalyzeResultElm* highlights;
} vaxo_VaxoTtsTextAnalyzeResult;

/* Library life. */
VAXO_API int32_t vaxo_ttsLibraryConfigInitialize(vaxo_TtsLibraryConfig* config);
VAXO_API int32_t vaxo_ttsLibraryInitialize(const vaxo_TtsLibraryConfig* config);
VAXO_API int32_t vaxo_ttsLibraryTerminate(void);

/* Talker. */
VAXO_API vaxo_Talker* vaxo_Talker_new(void);
VAXO_API void vaxo_Talker_delete(vaxo_Talker* talker);
VAXO_API int32_t vaxo_Talker_loadLangDic(vaxo_Talker* talker, const char* key, const char* path, int32_t flags);
VAXO_API int32_t vaxo_Talker_unloadLangDic(vaxo_Talker* talker, const char* key);
VAXO_API int32_t vaxo_Talker_selectLangDic(vaxo_Talker* talker, const char* key);
VAXO_API const char* vaxo_Talker_getLangDicVersion(vaxo_Talker* talker, const char* key);
VAXO_API int32_t vaxo_Talker_loadVoiceDic(vaxo_Talker* talker, const char* key, const char* path, int32_t flags);
VAXO_API int32_t vaxo_Talker_unloadVoiceDic(vaxo_Talker* talker, const char* key);
VAXO_API int32_t vaxo_Talker_selectVoiceDic(vaxo_Talker* talker, const char* key);
VAXO_API int32_t vaxo_Talker_unloadDic(vaxo_Talker* talker, const char* key);
VAXO_API int32_t vaxo_Talker_unloadAllVoiceDic(vaxo_Talker* talker);
VAXO_API int32_t vaxo_Talker_generateMergedVoiceDic(vaxo_Talker* talker, const char* mergedKey, const char* baseKey,
                                                    const char* additionalKey, int32_t level);
VAXO_API int32_t vaxo_Talker_loadUserWordDic(vaxo_Talker* talker, const char* key, const char* path, int32_t flags);
VAXO_API int32_t vaxo_Talker_unloadUserWordDic(vaxo_Talker* talker, const char* key);
VAXO_API int32_t vaxo_Talker_loadUserEKeywordRepDicFromText(vaxo_Talker* talker, const char* key, const char* path);
VAXO_API int32_t vaxo_Talker_unloadUserEKeywordRepDic(vaxo_Talker* talker, const char* key);
VAXO_API int32_t vaxo_Talker_setDefaultConfig(vaxo_Talker* talker, const vaxo_TalkerConfig* config);
VAXO_API int32_t vaxo_Talker_setPathSet(vaxo_Talker* talker, vaxo_PathSet* pathSet);
VAXO_API int32_t vaxo_Talker_setSink(vaxo_Talker* talker, vaxo_TtsCallbackSink* sink);
/* On success *result points to a block released with vaxo_VaxoTtsTextAnalyzeResult_delete. */
VAXO_API int32_t vaxo_Talker_textAnalyze(vaxo_Talker* talker, vaxo_VaxoTtsTextAnalyzeResult** result, int32_t mode,
                                         const char* text, int32_t flags);
VAXO_API void vaxo_VaxoTtsTextAnalyzeResult_delete(vaxo_VaxoTtsTextAnalyzeResult* result);
VAXO_API int32_t vaxo_Talker_compileToImkana(vaxo_Talker* talker, vaxo_TtsImKana* imkana, const char* text,
                                             int32_t flags);
VAXO_API int32_t vaxo_Talker_compileToImphoneme(vaxo_Talker* talker, vaxo_TtsImPhoneme* imphoneme,
                                                const vaxo_TtsImKana* imkana);
VAXO_API int32_t vaxo_Talker_talkByImKanaOffset(vaxo_Talker* talker, vaxo_TtsImPhoneme* imphoneme,
                                                const vaxo_TtsImKana* imkana, size_t sentenceOffset,
                                                size_t timelineOffset);

/* Talker configuration. */
VAXO_API vaxo_TalkerConfig* vaxo_TalkerConfig_new(void);
VAXO_API void vaxo_TalkerConfig_delete(vaxo_TalkerConfig* config);
VAXO_API int32_t vaxo_TalkerConfig_setVaxoKanaEncoding(vaxo_TalkerConfig* config, int32_t encoding);
VAXO_API int32_t vaxo_TalkerConfig_setVolume(vaxo_TalkerConfig* config, double value);
VAXO_API int32_t vaxo_TalkerConfig_setMasterVolume(vaxo_TalkerConfig* config, double value);
VAXO_API int32_t vaxo_TalkerConfig_setRate(vaxo_TalkerConfig* config, double value);
VAXO_API int32_t vaxo_TalkerConfig_setPitch(vaxo_TalkerConfig* config, double value);
VAXO_API int32_t vaxo_TalkerConfig_setEmph(vaxo_TalkerConfig* config, double value);
VAXO_API int32_t vaxo_TalkerConfig_setWaitTime(vaxo_TalkerConfig* config, int32_t kind, int32_t milliseconds);
VAXO_API int32_t vaxo_TalkerConfig_setStyleColor(vaxo_TalkerConfig* config, const char* styles);
VAXO_API int32_t vaxo_TalkerConfig_setMarkerMode(vaxo_TalkerConfig* config, int32_t markerType, int32_t mode);

/* Intermediate language ("imkana") and its phoneme form. */
VAXO_API vaxo_TtsImKana* vaxo_TtsImKana_new(void);
VAXO_API vaxo_TtsImKana* vaxo_TtsImKana_newFromJson(const char* json);
VAXO_API void vaxo_TtsImKana_delete(vaxo_TtsImKana* imkana);
VAXO_API const char* vaxo_TtsImKana_getJson(vaxo_TtsImKana* imkana);
VAXO_API vaxo_TtsImPhoneme* vaxo_TtsImPhoneme_new(void);
VAXO_API void vaxo_TtsImPhoneme_delete(vaxo_TtsImPhoneme* imphoneme);
VAXO_API const char* vaxo_TtsImPhoneme_getJson(vaxo_TtsImPhoneme* imphoneme);

/* Path set: keys of "AUDIO key=" tags to audio files. */
VAXO_API vaxo_PathSet* vaxo_PathSet_new(void);
VAXO_API void vaxo_PathSet_delete(vaxo_PathSet* pathSet);
VAXO_API int32_t vaxo_PathSet_add(vaxo_PathSet* pathSet, const char* key, const char* path);
VAXO_API int32_t vaxo_PathSet_remove(vaxo_PathSet* pathSet, const char* key);

/* Event sink. */
VAXO_API vaxo_TtsCallbackSink* vaxo_TtsCallbackSink_new(vaxo_EventFunction function, void* userData);
VAXO_API void vaxo_TtsCallbackSink_delete(vaxo_TtsCallbackSink* sink);

/* Kana notation converter. Returns the length of the imkana JSON without its NUL (0 or less on
 * failure); writes it into out when out is not null and outSize is large enough. */
VAXO_API vaxo_VaxoKanaConverter* vaxo_VaxoKanaConverter_new(void);
VAXO_API void vaxo_VaxoKanaConverter_delete(vaxo_VaxoKanaConverter* converter);
VAXO_API int32_t vaxo_VaxoKanaConverter_toImkana(char* out, size_t outSize, const char* kana, int32_t flags);

/* User dictionary converters. */
VAXO_API int32_t vaxo_UserWordDicParser_toBinDic(const char* binPath, const char* textPath);
VAXO_API int32_t vaxo_UserDicConverter_SymbolDicToEKeywordRepDic(const char* srcPath, const char* dstPath);

/* Protection of stored intermediate language. Both return the length of the result without its
 * NUL (a negative vaxo_ErrorCode on failure); the result is written into out when out is not null
 * and outSize is at least that length plus one. Decoding a plain imkana document returns it
 * unchanged. */
VAXO_API int32_t vaxo_ImKanaProtector_encode(char* out, size_t outSize, const char* plain);
VAXO_API int32_t vaxo_ImKanaProtector_decode(char* out, size_t outSize, const char* cipher);
/* 1 when the text is in the protected form, 0 when it is not. */
VAXO_API int32_t vaxo_ImKanaProtector_isProtected(const char* text);
/* Name of the protection scheme written into protected documents (engine-owned text). */
VAXO_API const char* vaxo_ImKanaProtector_getScheme(void);

#ifdef __cplusplus
}
#endif

#endif /* MORVEK_ENGINE_H */
