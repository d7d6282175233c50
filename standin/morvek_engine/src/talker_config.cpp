/*
 * Reads a style text into name and weight pairs, giving nothing at all once one item is malformed.
 */
#include "talker_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace standin {

std::optional<std::vector<StyleWeight>> TalkerConfigFunc::parseStyleColor(const std::string& text) {
    std::vector<StyleWeight> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        start = end + 1;
        if (item.empty()) {
            // "A:1," ends the loop without coming here; "," and "A:1,,", whose last item is empty,
            // are accepted, while "A:1,,B:2" is refused.
            if (end == text.size() || start >= text.size()) break; // trailing comma
            return std::nullopt;
        }
        // The last colon divides the item, so "a:b:0.5" gives the name "a:b".
        const size_t colon = item.rfind(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == item.size()) return std::nullopt;
        const std::string number = item.substr(colon + 1);
        // The decimal point whatever the host's locale (strtod would read "0,5" under a German one).
        std::string_view digits(number);
        digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of(" \t\n\v\f\r")));
        // from_chars takes no leading plus, so one is dropped; "+-1" keeps its plus and fails.
        if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
        double weight = 0.0;
        const auto [endPtr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), weight);
        // from_chars stops quietly at "0.5x" and accepts "inf" and "nan", hence the two further
        // checks.
        if (error != std::errc() || endPtr != digits.data() + digits.size() || !std::isfinite(weight)) return std::nullopt;
        out.push_back({item.substr(0, colon), weight});
    }
    return out;
}

bool TalkerConfigFunc::isValidFactor(double value) { return std::isfinite(value) && value >= 0.0; }

} // namespace standin
