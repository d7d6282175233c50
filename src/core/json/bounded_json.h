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

// Counts the nesting of a text handed over piece by piece (a file read in chunks). Brackets inside
// strings do not count; the text need not be valid JSON.
class DepthMeter {
 public:
  explicit DepthMeter(std::size_t limit = maxDepth) : limit_(limit) {}

  // The offset, counted from the start of the whole text, of the first bracket that opens a level
  // beyond the limit, or npos while there is none. Nothing after such a bracket is looked at.
  std::size_t feed(std::string_view piece) {
    for (std::size_t i = 0; i < piece.size() && tooDeepAt_ == std::string_view::npos; ++i) {
      const char c = piece[i];
      if (inString_) {
        if (escaped_) {
          escaped_ = false;
        } else if (c == '\\') {
          escaped_ = true;
        } else if (c == '"') {
          inString_ = false;
        }
        continue;
      }
      switch (c) {
        case '"':
          inString_ = true;
          break;
        case '[':
        case '{':
          if (++depth_ > limit_) tooDeepAt_ = consumed_ + i;
          break;
        case ']':
        case '}':
          if (depth_ > 0) --depth_;
          break;
        default:
          break;
      }
    }
    consumed_ += piece.size();
    return tooDeepAt_;
  }

 private:
  std::size_t limit_;
  std::size_t depth_ = 0;
  std::size_t consumed_ = 0;
  std::size_t tooDeepAt_ = std::string_view::npos;
  bool inString_ = false;
  bool escaped_ = false;
};

// The offset of the first bracket that opens a level beyond `limit`, or npos when the text nests
// no deeper. Brackets inside strings do not count; the text need not be valid JSON.
inline std::size_t firstTooDeep(std::string_view text, std::size_t limit = maxDepth) {
  return DepthMeter(limit).feed(text);
}

// The error of a text whose bracket at offset `at` opens a level beyond `limit`.
inline nlohmann::ordered_json::parse_error tooDeepError(std::size_t at, std::size_t limit = maxDepth) {
  return nlohmann::ordered_json::parse_error::create(
      101, at + 1, "the document nests deeper than " + std::to_string(limit) + " levels", nullptr);
}

inline bool nestsTooDeep(std::string_view text, std::size_t limit = maxDepth) {
  return firstTooDeep(text, limit) != std::string_view::npos;
}

// Throws nlohmann::json::parse_error when the text nests deeper than `limit`.
inline void refuseTooDeep(std::string_view text, std::size_t limit = maxDepth) {
  const std::size_t at = firstTooDeep(text, limit);
  if (at != std::string_view::npos) throw tooDeepError(at, limit);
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
