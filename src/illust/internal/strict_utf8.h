#pragma once

#include <QString>
#include <optional>
#include <string>

namespace tavrin::illust_internal {

// The text of `bytes` read as UTF-8, or nothing when they are not well-formed UTF-8.
std::optional<QString> decodeStrictUtf8(const std::string& bytes);

}  // namespace tavrin::illust_internal
