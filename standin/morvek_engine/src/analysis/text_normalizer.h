// Makes text readable for the analysis dictionary: half-width ASCII and katakana become full
// width (the dictionary reads half-width letters and digits as unknown words).
#pragma once

#include <string>

namespace standin {

struct TextNormalizer {
    static std::u32string toFullWidth(const std::u32string& text);
};

} // namespace standin
