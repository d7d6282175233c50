#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavrin {

// A strict JSON parser that reads a stream a chunk at a time and hands a SAX handler the events
// nlohmann::ordered_json::sax_parse gives for the same text, in the same order. nlohmann's lexer
// takes every character through its token buffer one call at a time, which was most of the time a
// large project took to read; here runs of plain string bytes are copied whole.
//
// It only reads what it is sure of. At anything else (a byte-order mark, a syntax error, a control
// character or broken UTF-8 in a string, a lone surrogate, a number out of range, a NUL or any text
// after the value, a handler returning false) it declines: parse() returns false, and the caller
// reads the text again from its start with nlohmann, which gives its own events and failure.
// Handler exceptions pass through.
//
// It reads a text in memory the same way, without copying it.
//
// Differences that no handler here reads: number_float's text is the number as written (nlohmann
// gives its token with the locale's decimal point).
template <class Sax>
class ChunkedJsonParser {
 public:
  using Json = nlohmann::ordered_json;

  ChunkedJsonParser(std::streambuf& in, Sax& sax, std::size_t chunkSize = std::size_t{1} << 16)
      : in_(&in), sax_(sax), chunk_(chunkSize == 0 ? 1 : chunkSize), data_(chunk_.data()) {}
  // The whole text is one chunk; `text` must outlive the parser.
  ChunkedJsonParser(std::string_view text, Sax& sax)
      : in_(nullptr), sax_(sax), data_(text.data()), end_(text.size()), ended_(true) {}

  // True when the whole stream was one JSON value and every event was handed on.
  bool parse() {
    if (peek() == 0xEF) return false;  // a byte-order mark
    std::vector<bool> inObject;        // the open containers, innermost last
    for (;;) {
      // A value is expected.
      const int c = nextNonSpace();
      bool closed = true;
      switch (c) {
        case '{':
          if (!sax_.start_object(kUnknownSize)) return false;
          if (peekNonSpace() == '}') {
            ++pos_;
            if (!sax_.end_object()) return false;
          } else {
            if (!key()) return false;
            inObject.push_back(true);
            closed = false;
          }
          break;
        case '[':
          if (!sax_.start_array(kUnknownSize)) return false;
          if (peekNonSpace() == ']') {
            ++pos_;
            if (!sax_.end_array()) return false;
          } else {
            inObject.push_back(false);
            closed = false;
          }
          break;
        case '"':
          if (!readString() || !sax_.string(string_)) return false;
          break;
        case 't':
          if (!literal("rue") || !sax_.boolean(true)) return false;
          break;
        case 'f':
          if (!literal("alse") || !sax_.boolean(false)) return false;
          break;
        case 'n':
          if (!literal("ull") || !sax_.null()) return false;
          break;
        default:
          if (!number(c)) return false;
          break;
      }
      if (!closed) continue;
      // After a value: the next one of its container, its container's end, or the end of the text.
      for (;;) {
        if (inObject.empty()) return nextNonSpace() == kEnd;
        const int next = nextNonSpace();
        if (next == ',') {
          if (inObject.back() && !key()) return false;
          break;
        }
        if (next != (inObject.back() ? '}' : ']')) return false;
        const bool object = inObject.back();
        inObject.pop_back();
        if (!(object ? sax_.end_object() : sax_.end_array())) return false;
      }
    }
  }

 private:
  static constexpr int kEnd = -1;
  static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

  // Bytes a string takes as they are: printable ASCII but the quote and the backslash.
  static bool plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }
  static bool space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

  bool refill() {
    if (ended_) return false;
    const std::streamsize n = in_->sgetn(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    pos_ = 0;
    end_ = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (end_ == 0) ended_ = true;
    return end_ > 0;
  }
  int peek() {
    if (pos_ == end_ && !refill()) return kEnd;
    return static_cast<unsigned char>(data_[pos_]);
  }
  int get() {
    const int c = peek();
    if (c != kEnd) ++pos_;
    return c;
  }
  int peekNonSpace() {
    int c = peek();
    while (space(c)) {
      ++pos_;
      c = peek();
    }
    return c;
  }
  int nextNonSpace() {
    const int c = peekNonSpace();
    if (c != kEnd) ++pos_;
    return c;
  }

  // An object's key and its colon.
  bool key() { return nextNonSpace() == '"' && readString() && sax_.key(string_) && nextNonSpace() == ':'; }

  bool literal(const char* rest) {
    for (; *rest != '\0'; ++rest) {
      if (get() != static_cast<unsigned char>(*rest)) return false;
    }
    return true;
  }

  static bool digit(int c) { return c >= '0' && c <= '9'; }

  bool takeDigits() {
    if (!digit(peek())) return false;
    do number_ += static_cast<char>(get());
    while (digit(peek()));
    return true;
  }

  // A number whose first character `first` was read, classified as nlohmann's lexer does: an
  // unsigned or a negative integer while it fits, else a float.
  bool number(int first) {
    number_.clear();
    if (first != '-' && !digit(first)) return false;
    number_ += static_cast<char>(first);
    bool integer = true;
    if (first == '-') {
      if (!digit(peek())) return false;
      first = get();
      number_ += static_cast<char>(first);
    }
    if (first == '0') {
      if (digit(peek())) return false;
    } else if (digit(peek())) {
      takeDigits();
    }
    if (peek() == '.') {
      number_ += static_cast<char>(get());
      if (!takeDigits()) return false;
      integer = false;
    }
    if (peek() == 'e' || peek() == 'E') {
      number_ += static_cast<char>(get());
      if (peek() == '+' || peek() == '-') number_ += static_cast<char>(get());
      if (!takeDigits()) return false;
      integer = false;
    }
    const char* begin = number_.data();
    const char* end = begin + number_.size();
    if (integer) {
      if (number_[0] == '-') {
        Json::number_integer_t value = 0;
        const auto [at, error] = std::from_chars(begin, end, value);
        if (error == std::errc() && at == end) return sax_.number_integer(value);
      } else {
        Json::number_unsigned_t value = 0;
        const auto [at, error] = std::from_chars(begin, end, value);
        if (error == std::errc() && at == end) return sax_.number_unsigned(value);
      }
    }
    // Correctly rounded, as strtod is; out of range (either way) is left to nlohmann.
    double value = 0.0;
    const auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end) return false;
    return sax_.number_float(value, number_);
  }

  // A string's text after its opening quote, through its closing one.
  bool readString() {
    string_.clear();
    for (;;) {
      if (pos_ == end_ && !refill()) return false;
      const char* const chunk = data_;
      std::size_t at = pos_;
      while (at < end_ && plain(static_cast<unsigned char>(chunk[at]))) ++at;
      string_.append(chunk + pos_, at - pos_);
      pos_ = at;
      if (at == end_) continue;
      const auto c = static_cast<unsigned char>(chunk[at]);
      ++pos_;
      if (c == '"') return true;
      if (c == '\\') {
        if (!escape()) return false;
      } else if (!multiByte(c)) {
        return false;
      }
    }
  }

  bool continuation(int low = 0x80, int high = 0xBF) {
    const int c = get();
    if (c < low || c > high) return false;
    string_ += static_cast<char>(c);
    return true;
  }

  // A UTF-8 sequence led by `lead`, taken only when well formed: no overlong forms, no surrogates,
  // nothing beyond U+10FFFF.
  bool multiByte(unsigned char lead) {
    string_ += static_cast<char>(lead);
    if (lead >= 0xC2 && lead <= 0xDF) return continuation();
    if (lead == 0xE0) return continuation(0xA0) && continuation();
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return continuation() && continuation();
    if (lead == 0xED) return continuation(0x80, 0x9F) && continuation();
    if (lead == 0xF0) return continuation(0x90) && continuation() && continuation();
    if (lead >= 0xF1 && lead <= 0xF3) return continuation() && continuation() && continuation();
    if (lead == 0xF4) return continuation(0x80, 0x8F) && continuation() && continuation();
    return false;  // a control character, a stray continuation byte or a lead never used
  }

  // Four hex digits, or -1.
  int hex4() {
    int value = 0;
    for (int i = 0; i < 4; ++i) {
      const int c = get();
      int digitValue = 0;
      if (c >= '0' && c <= '9') {
        digitValue = c - '0';
      } else if (c >= 'A' && c <= 'F') {
        digitValue = c - 'A' + 10;
      } else if (c >= 'a' && c <= 'f') {
        digitValue = c - 'a' + 10;
      } else {
        return -1;
      }
      value = value * 16 + digitValue;
    }
    return value;
  }

  bool escape() {
    switch (get()) {
      case '"':
        string_ += '"';
        return true;
      case '\\':
        string_ += '\\';
        return true;
      case '/':
        string_ += '/';
        return true;
      case 'b':
        string_ += '\b';
        return true;
      case 'f':
        string_ += '\f';
        return true;
      case 'n':
        string_ += '\n';
        return true;
      case 'r':
        string_ += '\r';
        return true;
      case 't':
        string_ += '\t';
        return true;
      case 'u':
        return codePoint();
      default:
        return false;
    }
  }

  // A \u escape after its "u": a high surrogate only with its low one after it.
  bool codePoint() {
    int point = hex4();
    if (point < 0 || (point >= 0xDC00 && point <= 0xDFFF)) return false;
    if (point >= 0xD800 && point <= 0xDBFF) {
      if (get() != '\\' || get() != 'u') return false;
      const int low = hex4();
      if (low < 0xDC00 || low > 0xDFFF) return false;
      point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
    }
    const auto u = static_cast<std::uint32_t>(point);
    if (u < 0x80) {
      string_ += static_cast<char>(u);
    } else if (u < 0x800) {
      string_ += static_cast<char>(0xC0 | (u >> 6));
      string_ += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
      string_ += static_cast<char>(0xE0 | (u >> 12));
      string_ += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      string_ += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      string_ += static_cast<char>(0xF0 | (u >> 18));
      string_ += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      string_ += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      string_ += static_cast<char>(0x80 | (u & 0x3F));
    }
    return true;
  }

  std::streambuf* in_;
  Sax& sax_;
  std::vector<char> chunk_;
  // The bytes read so far: the chunk, or the whole text in memory.
  const char* data_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  Json::string_t string_;
  Json::string_t number_;
};

}  // namespace tavrin
