// C interface: the talker configuration.
#include "morvek_engine.h"

#include "c_guard.h"
#include "talker_config.h"

using standin::CGuard;
using standin::ResultCode;
using standin::TalkerConfigFunc;
using standin::toInt;

namespace {

// Shared by the five factor setters, which pick the target through a pointer to member. A value
// that isValidFactor refuses leaves the stored one as it was.
int32_t setFactor(vaxo_TalkerConfig* config, double value, double standin::TalkerConfigValues::*field) {
    if (!config || !TalkerConfigFunc::isValidFactor(value)) return toInt(ResultCode::invalidArgument);
    config->values.*field = value;
    return toInt(ResultCode::ok);
}

} // namespace

extern "C" {

VAXO_API vaxo_TalkerConfig* vaxo_TalkerConfig_new(void) {
    return CGuard::value<vaxo_TalkerConfig*>(nullptr, [] { return new vaxo_TalkerConfig(); });
}

VAXO_API void vaxo_TalkerConfig_delete(vaxo_TalkerConfig* config) { delete config; }

// An encoding other than 0 gives unsupported, which lets a caller tell it from a null handle, and
// leaves the stored value alone.
VAXO_API int32_t vaxo_TalkerConfig_setVaxoKanaEncoding(vaxo_TalkerConfig* config, int32_t encoding) {
    if (!config) return toInt(ResultCode::invalidArgument);
    if (encoding != 0) return toInt(ResultCode::unsupported); // only UTF-8 kana
    config->values.kanaEncoding = encoding;
    return toInt(ResultCode::ok);
}

VAXO_API int32_t vaxo_TalkerConfig_setVolume(vaxo_TalkerConfig* config, double value) {
    return setFactor(config, value, &standin::TalkerConfigValues::volume);
}

VAXO_API int32_t vaxo_TalkerConfig_setMasterVolume(vaxo_TalkerConfig* config, double value) {
    return setFactor(config, value, &standin::TalkerConfigValues::masterVolume);
}

VAXO_API int32_t vaxo_TalkerConfig_setRate(vaxo_TalkerConfig* config, double value) {
    // Stands here because setFactor has no rule of its own against 0. Negative zero compares equal
    // and is caught too; NaN does not, and is left to isValidFactor.
    if (value == 0.0) return toInt(ResultCode::invalidArgument); // a rate of 0 would never end
    return setFactor(config, value, &standin::TalkerConfigValues::rate);
}

VAXO_API int32_t vaxo_TalkerConfig_setPitch(vaxo_TalkerConfig* config, double value) {
    // The same extra rule as for the rate: zero is refused before the shared check sees it.
    if (value == 0.0) return toInt(ResultCode::invalidArgument);
    return setFactor(config, value, &standin::TalkerConfigValues::pitch);
}

VAXO_API int32_t vaxo_TalkerConfig_setEmph(vaxo_TalkerConfig* config, double value) {
    return setFactor(config, value, &standin::TalkerConfigValues::emph);
}

// The time is checked before the kind, so a negative value fails even for the kinds that store
// nothing. Zero is allowed and means no pause.
VAXO_API int32_t vaxo_TalkerConfig_setWaitTime(vaxo_TalkerConfig* config, int32_t kind, int32_t milliseconds) {
    if (!config || milliseconds < 0) return toInt(ResultCode::invalidArgument);
    switch (kind) {
    case 0:
    case 1:
    case 2: return toInt(ResultCode::ok); // kinds the editor never sets; accepted and not used
    case VAXO_WAIT_MIDDLE: config->values.middlePauseMs = milliseconds; return toInt(ResultCode::ok);
    case VAXO_WAIT_LONG: config->values.longPauseMs = milliseconds; return toInt(ResultCode::ok);
    case VAXO_WAIT_EOS: config->values.eosPauseMs = milliseconds; return toInt(ResultCode::ok);
    // An unknown kind is an error, unlike the three accepted above without effect.
    default: return toInt(ResultCode::invalidArgument);
    }
}

// Parses the whole string before touching the configuration, so a malformed one leaves the earlier
// styles in place. The guard is needed because parsing and building the list can allocate; most
// setters here only store numbers.
VAXO_API int32_t vaxo_TalkerConfig_setStyleColor(vaxo_TalkerConfig* config, const char* styles) {
    return CGuard::code([&] {
        if (!config || !styles) return ResultCode::invalidArgument;
        auto parsed = TalkerConfigFunc::parseStyleColor(styles);
        if (!parsed) return ResultCode::invalidArgument;
        config->values.styles = std::move(*parsed);
        return ResultCode::ok;
    });
}

VAXO_API int32_t vaxo_TalkerConfig_setMarkerMode(vaxo_TalkerConfig* config, int32_t markerType, int32_t mode) {
    // markerType becomes a shift count below, so this check also bounds the shift.
    if (!config || markerType < VAXO_MARKER_BOOKMARK || markerType > VAXO_MARKER_PHRASE)
        return toInt(ResultCode::invalidArgument);
    // Mode 0 stops reporting the kind; any other mode turns it on.
    if (mode == 0) {
        // Clears one bit and keeps the rest. With a mask of 5 and a type of 2, the bit is 4 and
        // the mask becomes 1.
        config->values.markerModeMask &= ~(1u << markerType);
    } else {
        // Setting a bit that is already set changes nothing, so repeated calls do no harm.
        config->values.markerModeMask |= 1u << markerType;
    }
    return toInt(ResultCode::ok);
}

} // extern "C"
