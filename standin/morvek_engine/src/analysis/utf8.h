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
    static void append(std::string& out, char32_t c) {
        char bytes[4];
        out.append(bytes, static_cast<size_t>(write(bytes, c) - bytes));
    }
    // Writes the UTF-8 of `c` at `at`, which has room for it; returns its end.
    static char* write(char* at, char32_t c) {
        if (c < 0x80) {
            *at++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *at++ = static_cast<char>(0xC0 | (c >> 6));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *at++ = static_cast<char>(0xE0 | (c >> 12));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *at++ = static_cast<char>(0xF0 | (c >> 18));
            *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        }
        return at;
    }
    // The code point at byte `i`, as decode reads it; `i` moves past it. Inline: every reading
    // and surface of the analysis is walked with it.
    static char32_t next(std::string_view text, size_t& i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = sequenceLength(lead);
        if (i + length > text.size()) length = 1;
        char32_t c = length == 1 ? lead : (length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07);
        for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        return c;
    }
    // Byte length of the UTF-8 of `c`.
    static size_t encodedLength(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }
    // Byte length of the sequence that starts with `lead` (1 for a stray byte).
    static size_t sequenceLength(unsigned char lead) {
        if (lead < 0x80) return 1;
        if ((lead & 0xE0) == 0xC0) return 2;
        if ((lead & 0xF0) == 0xE0) return 3;
        if ((lead & 0xF8) == 0xF0) return 4;
        return 1;
    }
};

} // namespace standin
