#include "analysis/text_normalizer.h"

#include "analysis/utf8.h"

namespace standin {

namespace {

// Half-width katakana U+FF61..U+FF9F to full width, in code point order.
constexpr char32_t kHalfKatakana[] = U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

char32_t voiced(char32_t c) {
    const std::u32string from = U"カキクケコサシスセソタチツテトハヒフヘホウ";
    const std::u32string to = U"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
    const auto at = from.find(c);
    return at == std::u32string::npos ? 0 : to[at];
}

char32_t semiVoiced(char32_t c) {
    const std::u32string from = U"ハヒフヘホ";
    const std::u32string to = U"パピプペポ";
    const auto at = from.find(c);
    return at == std::u32string::npos ? 0 : to[at];
}

// Appends `c` to `out` in full width; a half-width voicing mark joins the kana before it. `out`
// holds code points or UTF-8 (see Utf8Out); either way it can show and replace its last code point.
template <typename Out>
void appendFullWidth(Out& out, char32_t c) {
    if (c == U' ') {
        out.push_back(U'　');
    } else if (c >= 0x21 && c <= 0x7E) {
        out.push_back(c + 0xFEE0);
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
        const char32_t full = kHalfKatakana[c - 0xFF61];
        if ((full == U'゛' || full == U'゜') && !out.empty()) {
            const char32_t combined = full == U'゛' ? voiced(out.back()) : semiVoiced(out.back());
            if (combined) {
                out.replaceBack(combined);
                return;
            }
        }
        out.push_back(full);
    } else {
        out.push_back(c);
    }
}

struct U32Out {
    std::u32string& text;
    bool empty() const { return text.empty(); }
    char32_t back() const { return text.back(); }
    void push_back(char32_t c) { text.push_back(c); }
    void replaceBack(char32_t c) { text.back() = c; }
};

// UTF-8 written straight into a buffer big enough for it, remembering its last code point and
// where it starts, so a voicing mark can replace it. (An append per code point to a string cost
// more than the decoding and encoding it saves.)
struct Utf8Out {
    char* begin;
    char* at = begin;
    char* lastAt = begin;
    char32_t last = 0;
    bool empty() const { return at == begin; }
    char32_t back() const { return last; }
    void push_back(char32_t c) {
        last = c;
        lastAt = at;
        at = Utf8::write(at, c);
    }
    void replaceBack(char32_t c) {
        at = lastAt;
        push_back(c);
    }
};

} // namespace

std::u32string TextNormalizer::toFullWidth(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    U32Out sink{out};
    for (size_t i = 0; i < text.size();) appendFullWidth(sink, Utf8::next(text, i));
    return out;
}

std::string TextNormalizer::toFullWidthUtf8(std::string_view text) {
    // No code point grows past three bytes for each byte it had: half-width ASCII, one byte,
    // grows to three; a stray byte read as its own code point, to two.
    std::string out(text.size() * 3, '\0');
    Utf8Out sink{out.data()};
    for (size_t i = 0; i < text.size();) appendFullWidth(sink, Utf8::next(text, i));
    out.resize(static_cast<size_t>(sink.at - sink.begin));
    return out;
}

} // namespace standin
