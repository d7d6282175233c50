#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// The result of an engine call. Declaration order is fixed: other code walks the values in it.
enum class ErrorCode {
  ok,
  internalError,
  unsupported,
  invalidArgument,
  format,
  alreadyInitialized,
  noInitialized,
  noent,
  alreadyLoaded,
  noLoaded,
  nomem,
  userCanceled,
  userCallback,
  resourceFull,
  noNlpDll,
  semnFormat,
};

namespace ErrorCodeFunc {
// Maps the engine's 32-bit result. A value outside the table throws MorvekError
// (enumUnsupported, "Enum Unsupported"): an unknown code must never pass for a known one.
ErrorCode getErrorCode(std::int32_t engineValue);
std::int32_t engineValue(ErrorCode code);
// The bare value name ("noLoaded"), as the code crosses the worker boundary.
std::string_view name(ErrorCode code);
// "ErrorCode.noLoaded".
std::string toString(ErrorCode code);
}  // namespace ErrorCodeFunc

}  // namespace tavrin
