#include "analysis/imkana_compiler.h"

#include "analysis/accent_phrase_builder.h"
#include "analysis/imkana_text_writer.h"
#include "analysis/mora_store.h"
#include "analysis/morph_analyzer.h"
#include "analysis/sentence_builder.h"
#include "analysis/sentence_splitter.h"
#include "analysis/text_normalizer.h"
#include "analysis/tokenizer.h"
#include "analysis/utf8.h"
#include "keyword_dictionary.h"
#include "lang_dictionary.h"
#include "user_word_dictionary.h"

#include <forward_list>
#include <iterator>
#include <set>

namespace standin {

namespace {

// A user dictionary entry found in the text, in code points of the normalised sentence.
struct Match {
    size_t begin = 0;
    size_t length = 0;
    const UserWord* word = nullptr;
    const KeywordEntry* keyword = nullptr;
};

struct Candidates {
    std::vector<std::pair<std::u32string, const UserWord*>> words;
    std::vector<std::pair<std::u32string, const KeywordEntry*>> keywords;
};

Candidates collect(const std::vector<std::shared_ptr<const UserWordDictionary>>& words,
                   const std::vector<std::shared_ptr<const KeywordDictionary>>& keywords) {
    Candidates out;
    for (const auto& dictionary : words) {
        for (const auto& word : dictionary->words()) {
            out.words.emplace_back(TextNormalizer::toFullWidth(word.headline), &word);
        }
    }
    for (const auto& dictionary : keywords) {
        for (const auto& entry : dictionary->entries()) {
            out.keywords.emplace_back(TextNormalizer::toFullWidth(entry.keyword), &entry);
        }
    }
    return out;
}

// Code point offsets where the analysis puts a word boundary.
std::set<size_t> wordBoundaries(const std::vector<Morpheme>& morphemes) {
    std::set<size_t> out{0};
    size_t at = 0;
    for (const auto& m : morphemes) {
        at += Utf8::decode(m.surface).size();
        out.insert(at);
    }
    return out;
}

// Left to right, the longest entry at each point; a keyword wins over a word of the same length,
// and among words the higher priority (the smaller number).
std::vector<Match> findMatches(const std::u32string& text, const Candidates& candidates,
                               const std::set<size_t>& boundaries) {
    std::vector<Match> matches;
    size_t i = 0;
    while (i < text.size()) {
        Match best;
        for (const auto& [keyword, entry] : candidates.keywords) {
            if (keyword.empty() || keyword.size() < best.length || text.compare(i, keyword.size(), keyword) != 0)
                continue;
            if (entry->matchMode == MatchMode::boundary &&
                (!boundaries.count(i) || !boundaries.count(i + keyword.size())))
                continue;
            if (keyword.size() > best.length || !best.keyword) best = {i, keyword.size(), nullptr, entry};
        }
        for (const auto& [headline, word] : candidates.words) {
            if (headline.empty() || headline.size() < best.length || text.compare(i, headline.size(), headline) != 0)
                continue;
            if (headline.size() == best.length && (best.keyword || (best.word && best.word->priority <= word->priority)))
                continue;
            best = {i, headline.size(), word, nullptr};
        }
        if (best.length > 0) {
            matches.push_back(best);
            i += best.length;
        } else {
            ++i;
        }
    }
    return matches;
}

// What a compile reuses from sentence to sentence: a sentence's tokens, what their views show,
// and the builder of its phrases. Their storage stays; only the contents go.
struct Workspace {
    std::vector<Token> tokens;
    std::vector<MorphAnalysis> analyses; // the first `analysed` hold the sentence's analyses
    size_t analysed = 0;
    std::forward_list<std::string> texts;
    MoraStore moras;
    SentenceBuilder builder;

    void clear() {
        tokens.clear();
        analysed = 0;
        texts.clear();
        moras.clear();
    }

    MorphAnalysis& nextAnalysis() {
        if (analysed == analyses.size()) analyses.emplace_back();
        return analyses[analysed++];
    }
};

Token userWordToken(const UserWord& word, MoraStore& moras) {
    Token token;
    token.surface = word.headline;
    token.pos = std::string_view(word.partOfSpeech).substr(0, word.partOfSpeech.find('-'));
    token.pos1 = "ユーザー";
    token.moras = moras.keep(word.moras);
    token.presetPhrases = word.phrases;
    token.classify();
    return token;
}

// The tokens of the UTF-8 `text`, appended to the workspace's tokens.
void tokenize(const LangDictionary& lang, const std::string& text, Workspace& work) {
    if (text.empty()) return;
    MorphAnalysis& analysis = work.nextAnalysis();
    lang.analyzer().analyze(text, analysis);
    Tokenizer::fromMorphemes(analysis.morphemes(), work.tokens, work.texts, work.moras);
}

void tokenize(const LangDictionary& lang, const std::u32string& text, Workspace& work) {
    if (!text.empty()) tokenize(lang, Utf8::encode(text), work);
}

bool isDigit(char32_t c) { return c >= U'０' && c <= U'９'; }

bool isBlankChar(char32_t c) { return c == U'　' || c == U' '; }

// Drops the blanks between a digit and a counter (３　本 reads as ３本, サンボン), or a word the
// digit forms with what follows (１　月 is １月, イチガツ; ２　つ is ２つ, フタツ); blanks before any
// other word stay. Both are the analysis's call, made without the blank.
std::u32string joinDigitsToCounters(const MorphAnalyzer& analyzer, std::u32string text) {
    struct Gap {
        size_t begin, end;  // the blanks, in code points of `text`
        size_t joinedAt;    // where the word after them starts once the blanks are gone
    };
    // The end of the blanks at `i` when they follow a digit and precede a word; 0 when there are none.
    const auto gapEnd = [&](size_t i) -> size_t {
        if (i == 0 || !isDigit(text[i - 1]) || !isBlankChar(text[i])) return 0;
        size_t end = i;
        while (end < text.size() && isBlankChar(text[end])) ++end;
        return end < text.size() && !isDigit(text[end]) ? end : 0;
    };
    // Most sentences have no such blank: they stay as they are, without a copy.
    size_t first = 0;
    while (first < text.size() && gapEnd(first) == 0) ++first;
    if (first == text.size()) return text;
    std::vector<Gap> gaps;
    std::u32string joined = text.substr(0, first);
    for (size_t i = first; i < text.size();) {
        if (const size_t end = gapEnd(i)) {
            gaps.push_back({i, end, joined.size()});
            i = end;
            continue;
        }
        joined.push_back(text[i++]);
    }
    // Gap positions where a counter starts or a dictionary noun runs across.
    std::set<size_t> joinAt;
    size_t at = 0;
    auto gap = gaps.begin();
    for (const auto& m : analyzer.analyze(Utf8::encode(joined))) {
        const size_t end = at + Utf8::decode(m.surface).size();
        const bool counter = m.features.size() > 2 && m.features[1] == "接尾" && m.features[2] == "助数詞";
        const bool knownNoun = m.features.size() > 8 && m.features[0] == "名詞";
        while (gap != gaps.end() && gap->joinedAt < end) {
            if ((gap->joinedAt == at && counter) || (gap->joinedAt > at && knownNoun)) joinAt.insert(gap->joinedAt);
            ++gap;
        }
        at = end;
    }
    std::u32string out;
    size_t from = 0;
    for (const Gap& gap : gaps) {
        if (!joinAt.count(gap.joinedAt)) continue;
        out.append(text, from, gap.begin - from);
        from = gap.end;
    }
    out.append(text, from, std::u32string::npos);
    return out;
}

// Whether a full-width digit is followed by a blank in the UTF-8 `text`: only then may
// joinDigitsToCounters change it. Bytes are compared, as UTF-8 lets a sequence match only whole.
bool hasBlankAfterDigit(std::string_view text) {
    constexpr std::string_view kDigitLead = "\xEF\xBC"; // ０..９ are EF BC 90..99
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    for (size_t at = text.find(kDigitLead); at != std::string_view::npos; at = text.find(kDigitLead, at + 1)) {
        if (at + 3 >= text.size()) break;
        const auto last = static_cast<unsigned char>(text[at + 2]);
        if (last < 0x90 || last > 0x99) continue;
        const std::string_view rest = text.substr(at + 3);
        if (rest.front() == ' ' || rest.starts_with(kIdeographicSpace)) return true;
    }
    return false;
}

// The sentence of the workspace's tokens, as accent phrases, unless nothing of it is left to speak.
void writePhrases(const LangDictionary& lang, std::string_view eos, Workspace& work, ImKanaTextWriter& out) {
    AccentPhraseBuilder::build(work.tokens, lang.accentRules(), work.builder);
    if (!work.builder.empty()) work.builder.write(eos, out);
}

// Writes the sentence unless nothing of it is left to speak.
void compileSentence(const LangDictionary& lang, std::string_view text, const Candidates& candidates,
                     Workspace& work, ImKanaTextWriter& out) {
    std::string eos = "F";
    // The end marks decide the sentence end; a question rises. They are taken off the UTF-8 text
    // from its end, each a whole code point.
    while (!text.empty()) {
        size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        size_t at = start;
        const char32_t c = Utf8::next(text, at);
        if (c == U'？' || c == U'?') {
            eos = "R";
        } else if (!(c == U'。' || c == U'！' || c == U'!' || c == U'」' || c == U'』' || c == U'）' || c == U')' ||
                     c == U'　' || c == U' ' || c == U'．' || c == U'.')) {
            break;
        }
        text.remove_suffix(text.size() - start);
    }
    if (candidates.words.empty() && candidates.keywords.empty()) {
        // With no entry to look for and no blank to join, the widened text is the analysis's
        // input as it stands; kept as UTF-8, it is not decoded and encoded again.
        const std::string widened = TextNormalizer::toFullWidthUtf8(text);
        if (!hasBlankAfterDigit(widened)) {
            work.clear();
            tokenize(lang, widened, work);
            writePhrases(lang, eos, work, out);
            return;
        }
    }
    const std::u32string normal = joinDigitsToCounters(lang.analyzer(), TextNormalizer::toFullWidth(text));
    std::vector<Match> matches;
    if (!candidates.words.empty() || !candidates.keywords.empty()) {
        const MorphAnalysis analysis = lang.analyzer().analyze(Utf8::encode(normal));
        matches = findMatches(normal, candidates, wordBoundaries(analysis.morphemes()));
    }
    work.clear();
    std::vector<Token>& tokens = work.tokens;
    size_t at = 0;
    for (const Match& match : matches) {
        tokenize(lang, normal.substr(at, match.begin - at), work);
        if (match.word) {
            tokens.push_back(userWordToken(*match.word, work.moras));
        } else {
            Token splice;
            splice.kind = TokenKind::splice;
            splice.sentence = &match.keyword->sentence;
            tokens.push_back(std::move(splice));
        }
        at = match.begin + match.length;
    }
    if (at == 0) {
        tokenize(lang, normal, work);
    } else {
        tokenize(lang, normal.substr(at), work);
    }
    writePhrases(lang, eos, work, out);
}

} // namespace

std::string ImKanaCompiler::compile(const LangDictionary& lang, const std::string& text,
                                   const std::vector<std::shared_ptr<const UserWordDictionary>>& words,
                                   const std::vector<std::shared_ptr<const KeywordDictionary>>& keywords) {
    const Candidates candidates = collect(words, keywords);
    // Prose comes out about twenty-four times its length: a document of moras, each spelled out.
    ImKanaTextWriter out(text.size() * 24);
    Workspace work;
    for (const auto& span : SentenceSplitter::split(text)) {
        const std::string_view part =
            std::string_view(text).substr(static_cast<size_t>(span.offset), static_cast<size_t>(span.size));
        compileSentence(lang, part, candidates, work, out);
    }
    return out.finish();
}

} // namespace standin
