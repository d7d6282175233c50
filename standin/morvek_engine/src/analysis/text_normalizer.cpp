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

// Appends `c` to `out` in full width; a half-width voicing mark joins the kana before it.
void appendFullWidth(std::u32string& out, char32_t c) {
    if (c == U' ') {
        out.push_back(U'　');
    } else if (c >= 0x21 && c <= 0x7E) {
        out.push_back(c + 0xFEE0);
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
        const char32_t full = kHalfKatakana[c - 0xFF61];
        if ((full == U'゛' || full == U'゜') && !out.empty()) {
            const char32_t combined = full == U'゛' ? voiced(out.back()) : semiVoiced(out.back());
            if (combined) {
                out.back() = combined;
                return;
            }
        }
        out.push_back(full);
    } else {
        out.push_back(c);
    }
}

} // namespace

std::u32string TextNormalizer::toFullWidth(const std::u32string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char32_t c : text) appendFullWidth(out, c);
    return out;
}

std::u32string TextNormalizer::toFullWidth(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) appendFullWidth(out, Utf8::next(text, i));
    return out;
}

} // namespace standin
