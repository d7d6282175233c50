#include "core/paths/path_to_json_converter.h"

#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/app_error.h"
#include "core/text/string_split.h"

namespace tavrin {

namespace {

// Characters a URI path keeps as they are: unreserved, sub-delimiters, ":" and "@".
bool keepsInPath(unsigned char c) {
  if (std::isalnum(c)) return true;
  switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case ':':
    case '@':
      return true;
    default:
      return false;
  }
}

std::string encodeSegment(const std::string& segment, bool escapeColon) {
  std::string out;
  for (unsigned char c : segment) {
    if (keepsInPath(c) && !(escapeColon && c == ':')) {
      out += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decodeSegment(const std::string& segment, const std::string& uri) {
  std::string out;
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] != '%') {
      out += segment[i];
      continue;
    }
    if (i + 2 >= segment.size()) throw ArgumentError("Invalid URI \"" + uri + "\"");
    const int high = hexValue(segment[i + 1]);
    const int low = hexValue(segment[i + 2]);
    if (high < 0 || low < 0) throw ArgumentError("Invalid URI \"" + uri + "\"");
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // A decoded separator or NUL would change what the path names.
  if (out.find('/') != std::string::npos || out.find('\0') != std::string::npos) {
    throw ArgumentError("Illegal character in the file path of \"" + uri + "\"");
  }
  return out;
}

std::string decodePath(const std::string& path, const std::string& uri) {
  std::string out;
  const auto segments = StringSplit::split(path, '/');
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (i > 0) out += '/';
    out += decodeSegment(segments[i], uri);
  }
  return out;
}

}  // namespace

std::string PathToJsonConverter::toJson(const std::string& path) {
  if (path.empty()) return {};
  const bool absolute = path.front() == '/';
  std::string encoded;
  const auto segments = StringSplit::split(path, '/');
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (i > 0) encoded += '/';
    // In a relative reference a ":" in the first segment would read as a scheme.
    encoded += encodeSegment(segments[i], !absolute && i == 0);
  }
  if (!absolute) return encoded;
  std::string uri = "file://";
  uri += encoded;
  return uri;
}

std::string PathToJsonConverter::fromJson(const std::string& uri) {
  if (uri.empty()) return {};
  if (uri.find_first_of("?#") != std::string::npos) {
    throw ArgumentError("Cannot extract a file path from a URI with a query or fragment: \"" + uri + "\"");
  }
  const auto colon = uri.find(':');
  const auto slash = uri.find('/');
  const bool hasScheme = colon != std::string::npos && (slash == std::string::npos || colon < slash);
  if (!hasScheme) return decodePath(uri, uri);
  std::string scheme = uri.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "file") throw ArgumentError("Cannot extract a file path from a " + scheme + " URI");
  std::string rest = uri.substr(colon + 1);
  if (rest.starts_with("//")) {
    const auto pathStart = rest.find('/', 2);
    const std::string authority = rest.substr(2, pathStart == std::string::npos ? std::string::npos : pathStart - 2);
    if (!authority.empty()) {
      throw ArgumentError("Cannot extract a file path from a file URI with a host: \"" + uri + "\"");
    }
    rest = pathStart == std::string::npos ? std::string() : rest.substr(pathStart);
  }
  return decodePath(rest.empty() ? std::string("/") : rest, uri);
}

nlohmann::ordered_json PathToJsonConverter::toJsonValue(const std::optional<std::string>& path) {
  if (!path) return nullptr;
  return toJson(*path);
}

std::optional<std::string> PathToJsonConverter::fromJsonValue(const nlohmann::ordered_json& value) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) throw ArgumentError("A path must be a URI text");
  return fromJson(value.get<std::string>());
}

}  // namespace tavrin
