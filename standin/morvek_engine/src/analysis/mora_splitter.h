// Cuts a kana reading into moras by the editor's mora inventory (three-character moras first,
// then two-character ones, else one character).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct MoraSplitter {
    // Nothing when the reading holds a character other than kana, "ー" and "゜", or a lone "゜".
    // White space is ignored; hiragana comes back as katakana.
    static std::optional<std::vector<std::string>> split(const std::string& reading);
    static std::u32string toKatakana(const std::u32string& text);
};

} // namespace standin
