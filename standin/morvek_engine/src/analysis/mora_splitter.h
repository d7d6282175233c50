// Cuts a kana reading into moras by the editor's mora inventory (three-character moras first,
// then two-character ones, else one character).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct MoraSplitter {
    // Nothing when the reading holds a character other than kana, "ー" and "゜", or a lone "゜".
    // White space is ignored; hiragana comes back as katakana.
    static std::optional<std::vector<std::string>> split(std::string_view reading);
    // The same, appended to `out` as views of mora texts the splitter keeps for the whole program
    // (a word's moras then cost no text of their own); false, with `out` as it was, where split
    // gives nothing.
    static bool splitInto(std::string_view reading, std::vector<std::string_view>& out);
    // The same into `out`, which has room for as many moras as the reading has bytes; how many.
    static std::optional<size_t> splitInto(std::string_view reading, std::string_view* out);
    // The moras of the kana and "ー" in `text`, anything else left out (the dictionary's "’"
    // marks in a pronunciation field), into `out` as splitInto does.
    static size_t splitKanaOf(std::string_view text, std::string_view* out);
    static std::u32string toKatakana(const std::u32string& text);
};

} // namespace standin
