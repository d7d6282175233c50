#pragma once

#include <algorithm>

namespace tavrin {

// A selection in a text, in UTF-16 code units (the offsets a Qt text field reports). The base is
// where the selection started, the extent where the caret is; both -1 when the field has no caret.
struct TextSelection {
  int baseOffset = -1;
  int extentOffset = -1;

  static TextSelection collapsed(int offset) { return {offset, offset}; }
  static TextSelection none() { return {}; }

  bool isValid() const { return baseOffset >= 0 && extentOffset >= 0; }
  bool isCollapsed() const { return baseOffset == extentOffset; }
  int start() const { return std::min(baseOffset, extentOffset); }
  int end() const { return std::max(baseOffset, extentOffset); }

  bool operator==(const TextSelection&) const = default;
};

}  // namespace tavrin
