/*
 * Gathers JSON text in a sentence buffer and appends it to the document when a sentence ends. The
 * constructor puts the opening text into that same buffer, so it reaches the document with the
 * first flush. beginSentence and endSentence must be paired, and finish comes last, since it
 * closes the brackets the constructor opened.
 */
#include "analysis/imkana_text_writer.h"

#include <algorithm>
#include <charconv>

namespace standin {

ImKanaTextWriter::ImKanaTextWriter(size_t expectedSize) {
    // Reserved, not resized: the document's text is only ever appended to, a sentence at a time.
    out_.reserve(std::max<size_t>(expectedSize, 4096));
    // Resized because room() hands out pointers inside the string's length; used_, not size(),
    // marks the end of the text.
    sentence_.resize(4096);
    raw(R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"plain"},"body":{"sentences":[)");
}

void ImKanaTextWriter::beginSentence() {
    if (!firstSentence_) raw(',');
    firstSentence_ = false;
    raw('{');
}

void ImKanaTextWriter::endSentence() {
    raw('}');
    flush();
}

std::string ImKanaTextWriter::finish() {
    raw("]}}");
    flush();
    return std::move(out_);
}

void ImKanaTextWriter::flush() {
    out_.append(sentence_.data(), used_);
    used_ = 0;
}

// Doubling keeps regrowth rare, and used_ + n covers a piece larger than that. Pointers from an
// earlier room() are invalid afterwards.
void ImKanaTextWriter::grow(size_t n) { sentence_.resize(std::max(sentence_.size() * 2, used_ + n)); }

void ImKanaTextWriter::escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    raw('"');
    size_t plainFrom = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        raw(text.substr(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        switch (c) {
            case '"':
                raw("\\\"");
                break;
            case '\\':
                raw("\\\\");
                break;
            case '\b':
                raw("\\b");
                break;
            case '\f':
                raw("\\f");
                break;
            case '\n':
                raw("\\n");
                break;
            case '\r':
                raw("\\r");
                break;
            case '\t':
                raw("\\t");
                break;
            default: {
                const char code[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                raw(std::string_view(code, sizeof code));
            }
        }
    }
    raw(text.substr(plainFrom));
    raw('"');
}

void ImKanaTextWriter::integer(int64_t value) {
    char* to = room(20); // the longest int64_t
    // to_chars returns the end of the digits, so the cursor is that end's offset in the buffer.
    used_ = static_cast<size_t>(std::to_chars(to, to + 20, value).ptr - sentence_.data());
}

} // namespace standin
