/*
 * Converts kana notation to the intermediate language one sentence at a time. toImKanaJson()
 * strips each sentence's end marks and cuts it at the separators; addPhrase() turns each piece
 * into moras and hands them to that sentence's builder, which then writes to the one shared
 * writer. A single bad phrase discards the whole result.
 */
#include "vaxo_kana.h"

#include <nlohmann/json.hpp>

#include "analysis/imkana_text_writer.h"
#include "analysis/mora_splitter.h"
#include "analysis/sentence_builder.h"
#include "analysis/utf8.h"
#include "analysis/sentence_splitter.h"

namespace standin {

namespace {

// One accent phrase of the notation: its moras, the nucleus and the devoiced moras.
bool addPhrase(SentenceBuilder& builder, const std::u32string& text) {
    std::string kana;
    std::vector<bool> devoiced;
    std::vector<std::string> moras;
    int nucleus = 0;
    bool devoiceNext = false;
    // Marks refer to moras, not characters, so the kana gathered so far is split whenever a mark
    // or the end is reached. A pending devoicing applies to the first mora of the run alone.
    auto flushKana = [&]() -> bool {
        if (kana.empty()) return true;
        auto split = MoraSplitter::split(kana);
        if (!split) return false;
        for (size_t i = 0; i < split->size(); ++i) {
            moras.push_back((*split)[i]);
            devoiced.push_back(devoiceNext && i == 0);
        }
        devoiceNext = false;
        kana.clear();
        return true;
    };
    for (const char32_t c : text) {
        if (c == U'\'' || c == U'’') {
            // The nucleus is the number of moras before the mark, which leaves 0 free for a phrase
            // without one. A mark with no mora before it, or a second mark, is refused.
            if (!flushKana() || moras.empty() || nucleus != 0) return false;
            nucleus = static_cast<int>(moras.size());
        } else if (c == U'_') {
            if (!flushKana()) return false;
            devoiceNext = true;
        } else {
            kana += Utf8::encode(c);
        }
    }
    if (!flushKana()) return false;
    // An empty phrase is no error, so doubled separators such as "、 " pass.
    if (moras.empty()) return true;
    builder.addPhrase(moras, SentenceBuilder::standardAccentUp(nucleus), nucleus, devoiced);
    return true;
}

} // namespace

std::optional<std::string> VaxoKana::toImKanaJson(const std::string& notation) {
    if (!Utf8::isValid(notation)) return std::nullopt;
    ImKanaTextWriter out;
    bool any = false;
    for (const auto& span : SentenceSplitter::split(notation)) {
        // The span is cut from the UTF-8 bytes first and decoded afterwards.
        std::u32string text = Utf8::decode(notation.substr(static_cast<size_t>(span.offset), static_cast<size_t>(span.size)));
        bool rising = false;
        while (!text.empty() && (text.back() == U'?' || text.back() == U'？' || text.back() == U'。' ||
                                 text.back() == U'!' || text.back() == U'！')) {
            // One question mark anywhere in the closing run is enough, so "?!" rises too.
            if (text.back() == U'?' || text.back() == U'？') rising = true;
            text.pop_back();
        }
        SentenceBuilder builder;
        std::u32string phrase;
        for (const char32_t c : text) {
            if (c == U'/' || c == U'、' || c == U',' || c == U' ' || c == U'　') {
                if (!addPhrase(builder, phrase)) return std::nullopt;
                phrase.clear();
                // The phrase is already in the builder here, so the pause lands after it.
                if (c == U'、' || c == U',') builder.addPause(PauseKind::shortPause);
            } else {
                phrase.push_back(c);
            }
        }
        if (!addPhrase(builder, phrase)) return std::nullopt;
        // A sentence of nothing but marks is skipped.
        if (builder.empty()) continue;
        std::move(builder).write(rising ? "R" : "F", out);
        any = true;
    }
    if (!any) return std::nullopt;
    return out.finish();
}

} // namespace standin
