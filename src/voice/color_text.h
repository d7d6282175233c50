#pragma once

#include <algorithm>
#include <string>

namespace tavrin {

// An AARRGGBB colour text as a record field: kept as given, compared by value. Hexadecimal digits
// differ only in case, so "FFFFFFFF" (a default) equals "ffffffff" (what the reader makes of it).
struct ColorText {
  std::string text;

  bool operator==(const ColorText& other) const {
    return std::equal(text.begin(), text.end(), other.text.begin(), other.text.end(),
                      [](char a, char b) { return lower(a) == lower(b); });
  }

 private:
  static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

}  // namespace tavrin
