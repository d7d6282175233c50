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
    // Appends the UTF-8 of `c` to `out`.
    static void append(std::string& out, char32_t c);
    // The code point at byte `i`, as decode reads it; `i` moves past it.
    static char32_t next(std::string_view text, size_t& i);
    // Byte length of the UTF-8 of `c`.
    static size_t encodedLength(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }
    // Byte length of the sequence that starts with `lead` (1 for a stray byte).
    static size_t sequenceLength(unsigned char lead);
};

} // namespace standin
