// Makes text readable for the analysis dictionary: half-width ASCII and katakana become full
// width (the dictionary reads half-width letters and digits as unknown words).
#pragma once

#include <string>
#include <string_view>

namespace standin {

struct TextNormalizer {
    // Code points of valid UTF-8 text, decoded on the way (a sentence is not decoded twice).
    static std::u32string toFullWidth(std::string_view text);
    // The same, kept as UTF-8: what the analysis reads, without a round trip through code points.
    static std::string toFullWidthUtf8(std::string_view text);
};

} // namespace standin
