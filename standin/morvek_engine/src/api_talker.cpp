// C interface: the talker.
#include "morvek_engine.h"

#include "analysis/imkana_compiler.h"
#include "analysis/sentence_splitter.h"
#include "analysis/utf8.h"
#include "c_guard.h"
#include "im_kana.h"
#include "library_state.h"
#include "talker.h"
#include "user_dic/compiled_word_dic_path.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using standin::CGuard;
using standin::ResultCode;
using standin::toInt;

namespace {

// The result block handed to the caller; `result` must stay the first member so the caller's
// pointer converts back.
struct AnalyzeResultBlock {
    vaxo_VaxoTtsTextAnalyzeResult result{};
    // The block's own copy of the input. Each sentence element points into it, so it must not
    // change once the elements are built.
    std::string text;
    // Owns the array that result.sentences points at; adding an element after that pointer is
    // taken could move the array.
    std::vector<vaxo_SentenceAnalyzeResultElm> sentences;
};
// Standard layout is what makes a pointer to the first member convertible to a pointer to the
// block, which the delete call relies on.
static_assert(std::is_standard_layout_v<AnalyzeResultBlock>);
// These sizes are part of the binary interface: C callers step through the arrays with the same
// element sizes.
static_assert(sizeof(vaxo_SentenceAnalyzeResultElm) == 32);
static_assert(sizeof(vaxo_HighlightAnalyzeResultElm) == 40);
static_assert(sizeof(vaxo_VaxoTtsTextAnalyzeResult) == 32);

// Common checks of every talker call that names a dictionary by key.
ResultCode checkTalker(const vaxo_Talker* talker) {
    // Tested first, so a null talker before library initialisation gives noInitialized and not
    // invalidArgument.
    if (!standin::LibraryState::isInitialized()) return ResultCode::noInitialized;
    if (!talker) return ResultCode::invalidArgument;
    return ResultCode::ok;
}

// Runs the checks in a fixed order, library, talker, key, and calls body only when all have
// passed. The key becomes a std::string inside the guard, so running out of memory while copying
// it turns into nomem. The body must return a ResultCode.
template <class F>
int32_t withKey(vaxo_Talker* talker, const char* key, F&& body) {
    return CGuard::code([&] {
        const ResultCode check = checkTalker(talker);
        if (check != ResultCode::ok) return check;
        if (!key || !*key) return ResultCode::invalidArgument;
        return body(talker->talker, std::string(key));
    });
}

// Adds the path check to withKey by wrapping the body, so one guard covers both. A bad path is
// reported only after the talker and key have passed.
template <class F>
int32_t withKeyAndPath(vaxo_Talker* talker, const char* key, const char* path, F&& body) {
    return withKey(talker, key, [&](standin::Talker& t, const std::string& k) {
        if (!path || !*path) return ResultCode::invalidArgument;
        return body(t, k, std::string(path));
    });
}

} // namespace

extern "C" {

// Null means either that the library is not initialised or that construction failed.
VAXO_API vaxo_Talker* vaxo_Talker_new(void) {
    if (!standin::LibraryState::isInitialized()) return nullptr;
    return CGuard::value<vaxo_Talker*>(nullptr, [] { return new vaxo_Talker(); });
}

VAXO_API void vaxo_Talker_delete(vaxo_Talker* talker) { delete talker; }

// The trailing number is accepted for the interface and ignored, as it is in the voice and word
// dictionary loads below.
VAXO_API int32_t vaxo_Talker_loadLangDic(vaxo_Talker* talker, const char* key, const char* path, int32_t) {
    return withKeyAndPath(talker, key, path, [](auto& t, const auto& k, const auto& p) { return t.loadLangDic(k, p); });
}

VAXO_API int32_t vaxo_Talker_unloadLangDic(vaxo_Talker* talker, const char* key) {
    return withKey(talker, key, [](auto& t, const auto& k) { return t.unloadLangDic(k); });
}

VAXO_API int32_t vaxo_Talker_selectLangDic(vaxo_Talker* talker, const char* key) {
    return withKey(talker, key, [](auto& t, const auto& k) { return t.selectLangDic(k); });
}

// Returns text and so has no room for a code: null covers an uninitialised library, a null talker
// or key, and a key with no language dictionary. An empty key is simply looked up.
VAXO_API const char* vaxo_Talker_getLangDicVersion(vaxo_Talker* talker, const char* key) {
    if (checkTalker(talker) != ResultCode::ok || !key) return nullptr;
    return CGuard::value<const char*>(nullptr, [&]() -> const char* {
        const standin::LangDictionary* dictionary = talker->talker.langDic(key);
        return dictionary ? dictionary->version().c_str() : nullptr;
    });
}

VAXO_API int32_t vaxo_Talker_loadVoiceDic(vaxo_Talker* talker, const char* key, const char* path, int32_t) {
    return withKeyAndPath(talker, key, path, [](auto& t, const auto& k, const auto& p) { return t.loadVoiceDic(k, p); });
}

VAXO_API int32_t vaxo_Talker_unloadVoiceDic(vaxo_Talker* talker, const char* key) {
    return withKey(talker, key, [](auto& t, const auto& k) { return t.unloadVoiceDic(k); });
}

VAXO_API int32_t vaxo_Talker_selectVoiceDic(vaxo_Talker* talker, const char* key) {
    return withKey(talker, key, [](auto& t, const auto& k) { return t.selectVoiceDic(k); });
}

VAXO_API int32_t vaxo_Talker_unloadDic(vaxo_Talker* talker, const char* key) {
    return withKey(talker, key, [](auto& t, const auto& k) { return t.unloadDic(k); });
}

// There is no key to check, so this repeats the talker check itself and does not go through
// withKey.
VAXO_API int32_t vaxo_Talker_unloadAllVoiceDic(vaxo_Talker* talker) {
    return CGuard::code([&] {
        const ResultCode check = checkTalker(talker);
        return check != ResultCode::ok ? check : talker->talker.unloadAllVoiceDic();
    });
}

// Only the merged key gets the empty check of withKey. The two source keys are tested for null,
// because they are turned into strings next; unknown keys and the range of level are left to
// generateMergedVoiceDic.
VAXO_API int32_t vaxo_Talker_generateMergedVoiceDic(vaxo_Talker* talker, const char* mergedKey, const char* baseKey,
                                                    const char* additionalKey, int32_t level) {
    return withKey(talker, mergedKey, [&](auto& t, const auto& k) {
        if (!baseKey || !additionalKey) return ResultCode::invalidArgument;
        return t.generateMergedVoiceDic(k, baseKey, additionalKey, level);
    });
}

VAXO_API int32_t vaxo_Talker_loadUserWordDic(vaxo_Talker* talker, const char* key, const char* path, int32_t) {
    return withKeyAndPath(talker, key, path,
                          [](auto& t, const auto& k, const auto& p) {
                              // The caller's path is not opened as it stands. The compiled file's
                              // path is derived from path and key together, so the same path under
                              // another key may name another file.
                              return t.loadUserWordDic(k, standin::CompiledWordDicPath::forKey(p, k).string());
                          });
}

VAXO_API int32_t vaxo_Talker_unloadUserWordDic(vaxo_Talker* talker, const char* key) {
    return withKey(talker, key, [](auto& t, const auto& k) { return t.unloadUserWordDic(k); });
}

VAXO_API int32_t vaxo_Talker_loadUserEKeywordRepDicFromText(vaxo_Talker* talker, const char* key, const char* path) {
    return withKeyAndPath(talker, key, path,
                          [](auto& t, const auto& k, const auto& p) { return t.loadKeywordDic(k, p); });
}

VAXO_API int32_t vaxo_Talker_unloadUserEKeywordRepDic(vaxo_Talker* talker, const char* key) {
    return withKey(talker, key, [](auto& t, const auto& k) { return t.unloadKeywordDic(k); });
}

// A null configuration is an error and not a way to go back to the defaults.
VAXO_API int32_t vaxo_Talker_setDefaultConfig(vaxo_Talker* talker, const vaxo_TalkerConfig* config) {
    return CGuard::code([&] {
        const ResultCode check = checkTalker(talker);
        if (check != ResultCode::ok) return check;
        if (!config) return ResultCode::invalidArgument;
        talker->talker.setDefaultConfig(config->values);
        return ResultCode::ok;
    });
}

VAXO_API int32_t vaxo_Talker_setPathSet(vaxo_Talker* talker, vaxo_PathSet* pathSet) {
    return CGuard::code([&] {
        const ResultCode check = checkTalker(talker);
        if (check != ResultCode::ok) return check;
        if (!pathSet) return ResultCode::invalidArgument;
        // Hands over the set's data and not the handle around it.
        talker->talker.setPathSet(pathSet->data);
        return ResultCode::ok;
    });
}

VAXO_API int32_t vaxo_Talker_setSink(vaxo_Talker* talker, vaxo_TtsCallbackSink* sink) {
    return CGuard::code([&] {
        const ResultCode check = checkTalker(talker);
        if (check != ResultCode::ok) return check;
        if (!sink) return ResultCode::invalidArgument;
        // Passes the function and user data by value out of the handle. A null sink is refused
        // above, so this call cannot be used to take a sink away.
        talker->talker.setSink(sink->ref);
        return ResultCode::ok;
    });
}

// Splits text into sentences and returns one block that owns everything the result points to. The
// caller releases it with vaxo_VaxoTtsTextAnalyzeResult_delete. Both unnamed numbers are ignored.
VAXO_API int32_t vaxo_Talker_textAnalyze(vaxo_Talker* talker, vaxo_VaxoTtsTextAnalyzeResult** result, int32_t,
                                         const char* text, int32_t) {
    return CGuard::code([&] {
        // Done before any check, so a caller that passed a valid pointer finds null there after
        // every failure.
        if (result) *result = nullptr;
        const ResultCode check = checkTalker(talker);
        if (check != ResultCode::ok) return check;
        if (!result || !text) return ResultCode::invalidArgument;
        // Held by a unique_ptr until the very end, so a failed check or an exception on the way
        // frees the block.
        auto block = std::make_unique<AnalyzeResultBlock>();
        block->text = text;
        if (!standin::Utf8::isValid(block->text)) return ResultCode::invalidArgument;
        // Each element carries a pointer to the start of the whole text, not to its own sentence;
        // the span's offset and size locate the sentence. For a span of offset 6 and size 4, the
        // reader adds 6 to the pointer and takes 4.
        for (const auto& span : standin::SentenceSplitter::split(block->text)) {
            block->sentences.push_back({block->text.c_str(), 0, span.offset, span.size});
        }
        // Count and pointer are taken only after the loop, since push_back may move the array
        // while it grows.
        block->result.sentenceCount = static_cast<int64_t>(block->sentences.size());
        // Without sentences the pointer is null and the count 0, so readers must go by the count.
        block->result.sentences = block->sentences.empty() ? nullptr : block->sentences.data();
        block->result.highlightCount = 0;
        block->result.highlights = nullptr;
        *result = &block.release()->result;
        return ResultCode::ok;
    });
}

// Accepts only a pointer that textAnalyze handed out, since it is turned back into the surrounding
// block. The text and the sentence array go with it, so no pointer read from the result may be
// used afterwards. Null does nothing.
VAXO_API void vaxo_VaxoTtsTextAnalyzeResult_delete(vaxo_VaxoTtsTextAnalyzeResult* result) {
    delete reinterpret_cast<AnalyzeResultBlock*>(result);
}

// Compiles text with the selected language dictionary plus the loaded word and keyword
// dictionaries. Bad UTF-8 is reported before a missing language dictionary, which gives noLoaded.
VAXO_API int32_t vaxo_Talker_compileToImkana(vaxo_Talker* talker, vaxo_TtsImKana* imkana, const char* text, int32_t) {
    return CGuard::code([&] {
        const ResultCode check = checkTalker(talker);
        if (check != ResultCode::ok) return check;
        if (!imkana || !text) return ResultCode::invalidArgument;
        const std::string input(text);
        if (!standin::Utf8::isValid(input)) return ResultCode::invalidArgument;
        const standin::LangDictionary* lang = talker->talker.selectedLang();
        if (!lang) return ResultCode::noLoaded;
        // Assigned only once compile has returned, so the handle keeps its earlier document after
        // any failure. On success, pointers from an earlier getJson call are no longer valid.
        imkana->json = standin::ImKanaCompiler::compile(*lang, input, talker->talker.userWordDics(),
                                                        talker->talker.keywordDics());
        return ResultCode::ok;
    });
}

} // extern "C"
