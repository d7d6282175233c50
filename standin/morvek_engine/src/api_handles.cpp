// C interface: imkana, imphoneme, path set, event sink and the kana notation converter.
#include "morvek_engine.h"

#include "c_guard.h"
#include "callback_sink.h"
#include "im_kana.h"
#include "imkana_document.h"
#include "path_set.h"
#include "text_out.h"
#include "vaxo_kana.h"

using standin::CGuard;
using standin::ResultCode;
using standin::toInt;

// Carries no state. The conversion call below takes no handle, so it works whether or not one was
// created.
struct vaxo_VaxoKanaConverter {};

extern "C" {

// A new handle already holds a complete document without sentences, so getJson gives parseable
// text even before vaxo_Talker_compileToImkana has filled it.
VAXO_API vaxo_TtsImKana* vaxo_TtsImKana_new(void) {
    return CGuard::value<vaxo_TtsImKana*>(nullptr, [] {
        auto* imkana = new vaxo_TtsImKana();
        imkana->json = standin::ImKanaDocuments::emptyImKana();
        return imkana;
    });
}

// Keeps the compact text that normalize returns, not the caller's bytes, so spacing is lost. Null
// stands for a null argument, a rejected document and an exception alike.
VAXO_API vaxo_TtsImKana* vaxo_TtsImKana_newFromJson(const char* json) {
    if (!json) return nullptr;
    return CGuard::value<vaxo_TtsImKana*>(nullptr, [&]() -> vaxo_TtsImKana* {
        auto normal = standin::ImKanaDocument::normalize(json);
        if (!normal) return nullptr;
        auto* imkana = new vaxo_TtsImKana();
        imkana->json = std::move(*normal);
        return imkana;
    });
}

// Deleting null does nothing, here and in the other delete calls below.
VAXO_API void vaxo_TtsImKana_delete(vaxo_TtsImKana* imkana) { delete imkana; }

// The pointer reaches into the handle's own string. It ends with the handle, and also when
// compileToImkana stores a new document in it, so callers copy the text if they need it longer.
VAXO_API const char* vaxo_TtsImKana_getJson(vaxo_TtsImKana* imkana) { return imkana ? imkana->json.c_str() : nullptr; }

VAXO_API vaxo_TtsImPhoneme* vaxo_TtsImPhoneme_new(void) {
    return CGuard::value<vaxo_TtsImPhoneme*>(nullptr, [] {
        auto* phoneme = new vaxo_TtsImPhoneme();
        phoneme->json = standin::ImKanaDocuments::emptyImPhoneme();
        return phoneme;
    });
}

VAXO_API void vaxo_TtsImPhoneme_delete(vaxo_TtsImPhoneme* imphoneme) { delete imphoneme; }

VAXO_API const char* vaxo_TtsImPhoneme_getJson(vaxo_TtsImPhoneme* imphoneme) {
    return imphoneme ? imphoneme->json.c_str() : nullptr;
}

VAXO_API vaxo_PathSet* vaxo_PathSet_new(void) {
    return CGuard::value<vaxo_PathSet*>(nullptr, [] { return new vaxo_PathSet(); });
}

VAXO_API void vaxo_PathSet_delete(vaxo_PathSet* pathSet) { delete pathSet; }

// An add that the set refuses is reported as alreadyLoaded. Empty keys and paths are turned away
// before they reach the set.
VAXO_API int32_t vaxo_PathSet_add(vaxo_PathSet* pathSet, const char* key, const char* path) {
    return CGuard::code([&] {
        if (!pathSet || !key || !*key || !path || !*path) return ResultCode::invalidArgument;
        return pathSet->data->add(key, path) ? ResultCode::ok : ResultCode::alreadyLoaded;
    });
}

// Removing a key the set does not hold gives noLoaded, so a second remove of the same key is
// reported and not silently accepted.
VAXO_API int32_t vaxo_PathSet_remove(vaxo_PathSet* pathSet, const char* key) {
    return CGuard::code([&] {
        if (!pathSet || !key || !*key) return ResultCode::invalidArgument;
        return pathSet->data->remove(key) ? ResultCode::ok : ResultCode::noLoaded;
    });
}

// userData is stored as given and never read or freed here. It may be null, but the function may
// not.
VAXO_API vaxo_TtsCallbackSink* vaxo_TtsCallbackSink_new(vaxo_EventFunction function, void* userData) {
    if (!function) return nullptr;
    return CGuard::value<vaxo_TtsCallbackSink*>(nullptr, [&] {
        auto* sink = new vaxo_TtsCallbackSink();
        sink->ref = {function, userData};
        return sink;
    });
}

VAXO_API void vaxo_TtsCallbackSink_delete(vaxo_TtsCallbackSink* sink) { delete sink; }

VAXO_API vaxo_VaxoKanaConverter* vaxo_VaxoKanaConverter_new(void) {
    return CGuard::value<vaxo_VaxoKanaConverter*>(nullptr, [] { return new vaxo_VaxoKanaConverter(); });
}

VAXO_API void vaxo_VaxoKanaConverter_delete(vaxo_VaxoKanaConverter* converter) { delete converter; }

// The unnamed last argument is ignored. Kana that cannot be converted gives the format code, while
// the outcome of writing to the buffer comes from TextOut::copy.
VAXO_API int32_t vaxo_VaxoKanaConverter_toImkana(char* out, size_t outSize, const char* kana, int32_t) {
    if (!kana) return toInt(ResultCode::invalidArgument);
    return CGuard::value<int32_t>(toInt(ResultCode::internalError), [&] {
        const auto json = standin::VaxoKana::toImKanaJson(kana);
        if (!json) return toInt(ResultCode::format);
        return standin::TextOut::copy(*json, out, outSize);
    });
}

} // extern "C"
