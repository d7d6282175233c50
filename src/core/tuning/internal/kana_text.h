#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text helpers for readings typed in kana: UTF-8 to code points and back, and removal of the spaces
// that a reading may hold.
namespace tavrin::tuning_detail {

// Nothing when the bytes are not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// White space as a regular-expression \s sees it, including the ideographic space U+3000.
bool isSpace(char32_t c);

// The text without any space character (decoded text only).
std::u32string withoutSpaces(std::u32string_view text);

}  // namespace tavrin::tuning_detail
