#pragma once

#include <string>

namespace tavrin {

// How a block is tuned; `automation` is the only kind in use.
enum class SerifTuningType { automation };

inline std::string toString(SerifTuningType) { return "SerifTuningType.automation"; }

}  // namespace tavrin
