#include "engine/error_code.h"

#include <array>

#include "engine/internal/morvek/morvek_error.h"

namespace tavrin {

namespace {

struct Entry {
  ErrorCode code;
  std::int32_t engineValue;
  std::string_view name;
};

constexpr std::array<Entry, 16> kTable{{
    {ErrorCode::ok, 0, "ok"},
    {ErrorCode::internalError, -1, "internalError"},
    {ErrorCode::unsupported, -2, "unsupported"},
    {ErrorCode::invalidArgument, -3, "invalidArgument"},
    {ErrorCode::format, -4, "format"},
    {ErrorCode::alreadyInitialized, -5, "alreadyInitialized"},
    {ErrorCode::noInitialized, -6, "noInitialized"},
    {ErrorCode::noent, -7, "noent"},
    {ErrorCode::alreadyLoaded, -8, "alreadyLoaded"},
    {ErrorCode::noLoaded, -9, "noLoaded"},
    {ErrorCode::nomem, -10, "nomem"},
    {ErrorCode::userCanceled, -11, "userCanceled"},
    {ErrorCode::userCallback, -12, "userCallback"},
    {ErrorCode::resourceFull, -13, "resourceFull"},
    {ErrorCode::noNlpDll, -14, "noNlpDll"},
    {ErrorCode::semnFormat, 1, "semnFormat"},
}};

const Entry& entryOf(ErrorCode code) { return kTable.at(static_cast<std::size_t>(code)); }

}  // namespace

ErrorCode ErrorCodeFunc::getErrorCode(std::int32_t engineValue) {
  for (const Entry& entry : kTable) {
    if (entry.engineValue == engineValue) return entry.code;
  }
  throw MorvekError(MorvekError::Kind::enumUnsupported, "Enum Unsupported");
}

std::int32_t ErrorCodeFunc::engineValue(ErrorCode code) { return entryOf(code).engineValue; }

std::string_view ErrorCodeFunc::name(ErrorCode code) { return entryOf(code).name; }

std::string ErrorCodeFunc::toString(ErrorCode code) { return "ErrorCode." + std::string(name(code)); }

}  // namespace tavrin
