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
    const std::u32string chars = Utf8::decode(text);
    int64_t byte = 0;
    int64_t start = -1;    // byte offset of the current sentence's first non-blank character
    int64_t lastEnd = 0;   // byte offset just past its last non-blank character
    auto close = [&] {
        if (start >= 0) spans.push_back({start, lastEnd - start});
        start = -1;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        const auto width = static_cast<int64_t>(Utf8::encodedLength(c));
        if (isLineBreak(c)) {
            close();
        } else if (!isBlank(c)) {
            if (start < 0) start = byte;
            lastEnd = byte + width;
            if (isSentenceEnd(c)) {
                // Keep repeated marks ("？！") and closing brackets with the sentence they end.
                size_t j = i + 1;
                int64_t b = byte + width;
                while (j < chars.size() && (isSentenceEnd(chars[j]) || isCloser(chars[j]))) {
                    b += static_cast<int64_t>(Utf8::encodedLength(chars[j]));
                    ++j;
                }
                lastEnd = b;
                byte = b;
                i = j - 1;
                close();
                continue;
            }
        }
        byte += width;
    }
    close();
    return spans;
}

} // namespace standin
