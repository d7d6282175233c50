// UTF-8 helpers for the analysis: validation and code point iteration.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct Utf8 {
    static bool isValid(std::string_view text);
    // Code points of valid UTF-8 text.
    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view text);
    static std::string encode(char32_t c);
    // Byte length of the sequence that starts with `lead` (1 for a stray byte).
    static size_t sequenceLength(unsigned char lead);
};

} // namespace standin
