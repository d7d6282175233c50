#include "analysis/sentence_splitter.h"

#include "analysis/utf8.h"

namespace standin {

namespace {

bool isSentenceEnd(char32_t c) { return c == U'。' || c == U'！' || c == U'？' || c == U'!' || c == U'?'; }
bool isLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }
bool isCloser(char32_t c) {
    return c == U'」' || c == U'』' || c == U'）' || c == U')' || c == U'】' || c == U'"' || c == U'”' || c == U'’';
}
bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'　' || isLineBreak(c); }

} // namespace

std::vector<SentenceSpan> SentenceSplitter::split(const std::string& text) {
    std::vector<SentenceSpan> spans;
    // The text is walked in place, code point by code point, without a decoded copy.
    int64_t start = -1;  // byte offset of the current sentence's first non-blank character
    int64_t lastEnd = 0; // byte offset just past its last non-blank character
    auto close = [&] {
        if (start >= 0) spans.push_back({start, lastEnd - start});
        start = -1;
    };
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<int64_t>(i);
        const char32_t c = Utf8::next(text, i);
        if (c >= U'ぁ' && c < 0xFF00) {
            // Kana and kanji, most of a text: neither blank, break nor end mark.
            if (start < 0) start = byte;
            lastEnd = static_cast<int64_t>(i);
        } else if (isLineBreak(c)) {
            close();
        } else if (!isBlank(c)) {
            if (start < 0) start = byte;
            lastEnd = static_cast<int64_t>(i);
            if (isSentenceEnd(c)) {
                // Keep repeated marks ("？！") and closing brackets with the sentence they end.
                for (size_t j = i; j < text.size();) {
                    const char32_t following = Utf8::next(text, j);
                    if (!isSentenceEnd(following) && !isCloser(following)) break;
                    i = j;
                }
                lastEnd = static_cast<int64_t>(i);
                close();
            }
        }
    }
    close();
    return spans;
}

} // namespace standin
