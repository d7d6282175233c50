#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// Whether a worker record is an intermediate chunk of a running synthesis or the one record that
// ends a command.
enum class IsolateProcessEnum { processing, complete };

namespace IsolateProcessEnumFunc {
inline std::string_view name(IsolateProcessEnum value) {
  return value == IsolateProcessEnum::processing ? "processing" : "complete";
}
// Nothing for any text but the two names.
inline std::optional<IsolateProcessEnum> fromName(std::string_view text) {
  if (text == "processing") return IsolateProcessEnum::processing;
  if (text == "complete") return IsolateProcessEnum::complete;
  return std::nullopt;
}
inline std::string toString(IsolateProcessEnum value) { return "IsolateProcessEnum." + std::string(name(value)); }
}  // namespace IsolateProcessEnumFunc

}  // namespace tavrin
