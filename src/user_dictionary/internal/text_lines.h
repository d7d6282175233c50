#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// Line handling shared by the dictionary readers and writers.
struct TextLines {
  // Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
  static bool isValidUtf8(std::string_view bytes);

  // Splits at LF, CR LF or CR, removing the line ends. A line end at the very end of the text does not
  // start another line, so "a\n" and "a" both give one line and "" gives none.
  static std::vector<std::string> split(std::string_view text);

  // Every line followed by LF.
  static std::string join(const std::vector<std::string>& lines);
};

}  // namespace tavrin
