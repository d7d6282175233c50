#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tavrin::CompactJsonText {

// Appends `text` as a JSON string exactly as nlohmann's compact dump writes it with non-ASCII letters
// unescaped and broken UTF-8 replaced. Valid text without control characters, by far the usual case,
// is copied with only '"' and '\' escaped; anything else goes through the library's own writer.
void appendString(std::string& out, std::string_view text);

// Appends a floating-point number as the library writes one: the shortest text that reads back to
// it, a whole value with ".0", and "null" for NaN and the infinities.
void appendNumber(std::string& out, double value);

// Appends the compact dump of `value` (same settings as appendString).
void appendValue(std::string& out, const nlohmann::ordered_json& value);

}  // namespace tavrin::CompactJsonText
