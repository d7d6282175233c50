#include "app_model/settings/interim/path_to_json_converter.h"

#include <stdexcept>

namespace tavrin::interim {

namespace {

bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUnreserved(char c) { return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool isUriCharacter(char c) {
  static constexpr std::string_view kDelimiters = ":/?#[]@!$&'()*+,;=";
  return isUnreserved(c) || kDelimiters.find(c) != std::string_view::npos;
}

[[noreturn]] void fail(const std::string& why, std::string_view text) {
  throw std::invalid_argument(why + ": \"" + std::string(text) + "\"");
}

std::string percentDecode(std::string_view encoded, std::string_view whole) {
  std::string out;
  out.reserve(encoded.size());
  for (size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] != '%') {
      out += encoded[i];
      continue;
    }
    const int hi = i + 1 < encoded.size() ? hexValue(encoded[i + 1]) : -1;
    const int lo = i + 2 < encoded.size() ? hexValue(encoded[i + 2]) : -1;
    if (hi < 0 || lo < 0) fail("Broken percent escape", whole);
    const char byte = static_cast<char>(hi * 16 + lo);
    if (byte == '\0') fail("A path cannot hold a NUL byte", whole);
    out += byte;
    i += 2;
  }
  return out;
}

}  // namespace

std::string PathToJsonConverter::toJson(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string& bytes = path.native();
  std::string encoded;
  encoded.reserve(bytes.size());
  for (const char c : bytes) {
    // ":" is escaped too, so a relative path can never read back as a scheme.
    if (isUnreserved(c) || c == '/') {
      encoded += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0f];
    }
  }
  if (path.is_absolute()) return "file://" + encoded;
  return encoded;
}

std::filesystem::path PathToJsonConverter::fromJson(std::string_view text) {
  if (text.empty()) return {};
  for (const char c : text) {
    if (!isUriCharacter(c) && c != '%') fail("Not a URI", text);
  }
  if (text.find_first_of("?#") != std::string_view::npos) fail("Not a local file path", text);

  std::string_view rest = text;
  const size_t colon = text.find(':');
  const size_t slash = text.find('/');
  if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) {
    const std::string_view scheme = text.substr(0, colon);
    bool validScheme = !scheme.empty() && isAlpha(scheme.front());
    for (const char c : scheme) {
      validScheme = validScheme && (isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.');
    }
    if (!validScheme) fail("Not a URI", text);
    std::string lowered(scheme);
    for (auto& c : lowered) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lowered != "file") fail("Not a local file path", text);
    rest = text.substr(colon + 1);
    if (rest.substr(0, 2) == "//") {
      rest.remove_prefix(2);
      const size_t pathStart = rest.find('/');
      const std::string_view host = rest.substr(0, pathStart);
      if (!host.empty() && host != "localhost") fail("Not a local file path", text);
      if (pathStart == std::string_view::npos) fail("Not a local file path", text);
      rest.remove_prefix(pathStart);
    }
  }
  return std::filesystem::path(percentDecode(rest, text));
}

}  // namespace tavrin::interim
