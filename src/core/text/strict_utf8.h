#pragma once

#include <QString>
#include <optional>
#include <string>

namespace tavrin {

// The text of `bytes` read as UTF-8, or nothing when they are not well-formed UTF-8 (overlong
// forms, surrogates, stray or missing continuation bytes). Readers of outside text check with it
// before they parse.
std::optional<QString> decodeStrictUtf8(const std::string& bytes);

}  // namespace tavrin
