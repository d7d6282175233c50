#include "project/internal/compact_json_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>

namespace tavrin::CompactJsonText {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence starting at `i` (lead byte 0x80 or above), or 0 when
// it is malformed: overlong forms, surrogates and values above U+10FFFF are malformed too.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = at(i);
  const std::size_t left = text.size() - i;
  if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && isContinuation(at(i + 1)) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3 || !isContinuation(at(i + 2))) return 0;
    const unsigned char second = at(i + 1);
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return second >= low && second <= high ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4 || !isContinuation(at(i + 2)) || !isContinuation(at(i + 3))) return 0;
    const unsigned char second = at(i + 1);
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return second >= low && second <= high ? 4 : 0;
  }
  return 0;
}

}  // namespace

void appendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  std::array<char, 64> buffer{};
  const char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void appendValue(std::string& out, const nlohmann::ordered_json& value) {
  out += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void appendString(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.reserve(start + text.size() + 2);
  out += '"';
  std::size_t copied = 0;  // the text before this index is in `out`
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      out.append(text.data() + copied, i - copied);
      out += '\\';
      copied = i++;
    } else if (byte >= 0x20 && byte < 0x80) {
      ++i;
    } else {
      const std::size_t length = byte < 0x20 ? 0 : sequenceLength(text, i);
      if (length == 0) {
        // Control characters and broken sequences: the library's own escapes and replacement.
        out.resize(start);
        appendValue(out, nlohmann::ordered_json(std::string(text)));
        return;
      }
      i += length;
    }
  }
  out.append(text.data() + copied, text.size() - copied);
  out += '"';
}

}  // namespace tavrin::CompactJsonText
