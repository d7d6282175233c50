#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tavrin {

// The one way text from outside (files, the clipboard, the engine) becomes a JSON tree. The JSON
// library, and the code that walks and prints its trees, recurse once per level of nesting, so a
// file nested a few thousand levels deep would overflow the stack. Nesting is counted before
// parsing and refused beyond maxDepth, which no document of this system comes near.
//
// Header-only so that the stand-in engine, which links no editor library, shares it.
namespace BoundedJson {

inline constexpr std::size_t maxDepth = 64;

// The offset of the first bracket that opens a level beyond `limit`, or npos when the text nests
// no deeper. Brackets inside strings do not count; the text need not be valid JSON.
inline std::size_t firstTooDeep(std::string_view text, std::size_t limit = maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > limit) return i;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return std::string_view::npos;
}

inline bool nestsTooDeep(std::string_view text, std::size_t limit = maxDepth) {
  return firstTooDeep(text, limit) != std::string_view::npos;
}

// Throws nlohmann::json::parse_error when the text nests deeper than `limit`.
inline void refuseTooDeep(std::string_view text, std::size_t limit = maxDepth) {
  const std::size_t at = firstTooDeep(text, limit);
  if (at != std::string_view::npos) {
    throw nlohmann::ordered_json::parse_error::create(
        101, at + 1, "the document nests deeper than " + std::to_string(limit) + " levels", nullptr);
  }
}

// As nlohmann::ordered_json::parse(text): throws nlohmann::json::parse_error for text that is not
// JSON or that nests deeper than `limit`.
inline nlohmann::ordered_json parse(std::string_view text, std::size_t limit = maxDepth) {
  refuseTooDeep(text, limit);
  return nlohmann::ordered_json::parse(text);
}

// As nlohmann::ordered_json::sax_parse(text, sax): `sax` is handed the document's events, with no
// tree built; a text that nests deeper than `limit` is refused before the first of them.
template <typename Sax>
bool saxParse(std::string_view text, Sax* sax, std::size_t limit = maxDepth) {
  refuseTooDeep(text, limit);
  return nlohmann::ordered_json::sax_parse(text, sax);
}

// As nlohmann::ordered_json::parse(text, nullptr, false): a discarded value instead of an exception.
inline nlohmann::ordered_json parseOrDiscarded(std::string_view text, std::size_t limit = maxDepth) {
  if (nestsTooDeep(text, limit)) return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
  return nlohmann::ordered_json::parse(text, nullptr, false);
}

}  // namespace BoundedJson

}  // namespace tavrin
