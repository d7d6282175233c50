// Speaking settings of a talker configuration (the values a synthesis takes over from
// vaxo_Talker_setDefaultConfig). Factors are multipliers, 1.0 = unchanged; pauses in milliseconds.
#pragma once

#include "morvek_engine.h"
#include "result_code.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct StyleWeight {
    std::string name;
    double weight = 0.0;
    bool operator==(const StyleWeight&) const = default;
};

struct TalkerConfigValues {
    double volume = 1.0;
    double masterVolume = 1.0;
    double rate = 1.0;
    double pitch = 1.0;
    double emph = 1.0;
    int32_t middlePauseMs = 150;
    int32_t longPauseMs = 370;
    int32_t eosPauseMs = 800;
    std::vector<StyleWeight> styles;
    uint32_t markerModeMask = 0; // bit (1 << VAXO_MARKER_*) set when that marker kind is reported
    int32_t kanaEncoding = 0;

    bool reportsMarker(int32_t markerType) const {
        return markerType >= 0 && markerType < 32 && (markerModeMask & (1u << markerType)) != 0;
    }
    bool operator==(const TalkerConfigValues&) const = default;
};

struct TalkerConfigFunc {
    // "A:0.5,B:0.0," (trailing comma optional, empty text = no styles); nothing when malformed.
    static std::optional<std::vector<StyleWeight>> parseStyleColor(const std::string& text);
    // Factors must be finite and not negative.
    static bool isValidFactor(double value);
};

} // namespace standin

struct vaxo_TalkerConfig {
    standin::TalkerConfigValues values;
};
