// C interface: library initialise and terminate.
#include "morvek_engine.h"

#include "c_guard.h"
#include "library_state.h"

#include <cstring>

using standin::ResultCode;
using standin::toInt;

namespace {
// On a little-endian machine the bytes lie in memory as 56 58 4B 4F, which read as the four
// letters.
constexpr uint32_t kConfigMagic = 0x4f4b5856; // "VXKO"
constexpr uint32_t kConfigVersion = 1;
} // namespace

// C callers allocate this block themselves, so a change of size would break programs already built
// against the header.
static_assert(sizeof(vaxo_TtsLibraryConfig) == 32, "the configuration block is 32 bytes");

extern "C" {

VAXO_API int32_t vaxo_ttsLibraryConfigInitialize(vaxo_TtsLibraryConfig* config) {
    if (!config) return toInt(ResultCode::invalidArgument);
    // Must come before the two assignments, since it clears the whole block.
    std::memset(config, 0, sizeof(*config));
    config->magic = kConfigMagic;
    config->version = kConfigVersion;
    return toInt(ResultCode::ok);
}

VAXO_API int32_t vaxo_ttsLibraryInitialize(const vaxo_TtsLibraryConfig* config) {
    // A zeroed block that skipped the initialise call is refused here, as both marks are nonzero.
    if (!config || config->magic != kConfigMagic || config->version != kConfigVersion)
        return toInt(ResultCode::invalidArgument);
    return toInt(standin::LibraryState::initialize());
}

VAXO_API int32_t vaxo_ttsLibraryTerminate(void) { return toInt(standin::LibraryState::terminate()); }

} // extern "C"
