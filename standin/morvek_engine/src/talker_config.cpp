#include "talker_config.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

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
            if (end == text.size() || start >= text.size()) break; // trailing comma
            return std::nullopt;
        }
        const size_t colon = item.rfind(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == item.size()) return std::nullopt;
        const std::string number = item.substr(colon + 1);
        char* endPtr = nullptr;
        errno = 0;
        const double weight = std::strtod(number.c_str(), &endPtr);
        if (errno != 0 || endPtr != number.c_str() + number.size() || !std::isfinite(weight)) return std::nullopt;
        out.push_back({item.substr(0, colon), weight});
    }
    return out;
}

bool TalkerConfigFunc::isValidFactor(double value) { return std::isfinite(value) && value >= 0.0; }

} // namespace standin
