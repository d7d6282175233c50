#include "analysis/text_normalizer.h"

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

} // namespace

std::u32string TextNormalizer::toFullWidth(const std::u32string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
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
                    continue;
                }
            }
            out.push_back(full);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace standin
