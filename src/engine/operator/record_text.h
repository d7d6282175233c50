#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tavrin {

// Helpers for the text forms and hashes of the synthesis records.
struct RecordText {
  // Shortest text that reads back as the same double, with ".0" for whole numbers.
  static std::string real(double value);
  // "[1, 2, 3]".
  static std::string bytes(const std::vector<std::uint8_t>& bytes);
  template <typename T>
  static std::string list(const std::vector<T>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) text += ", ";
      text += items[i].toString();
    }
    return text + "]";
  }
  static std::size_t combineHash(std::initializer_list<std::size_t> values);
};

}  // namespace tavrin
