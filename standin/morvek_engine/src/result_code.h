// Result codes of the engine's C functions, as the engine's callers read them.
#pragma once

#include <cstdint>

namespace standin {

enum class ResultCode : int32_t {
    ok = 0,
    internalError = -1,
    unsupported = -2,
    invalidArgument = -3,
    format = -4,
    alreadyInitialized = -5,
    noInitialized = -6,
    noent = -7,
    alreadyLoaded = -8,
    noLoaded = -9,
    nomem = -10,
    userCanceled = -11,
    userCallback = -12,
    resourceFull = -13,
    noNlpDll = -14,
    semnFormat = 1,
};

constexpr int32_t toInt(ResultCode code) { return static_cast<int32_t>(code); }

} // namespace standin
