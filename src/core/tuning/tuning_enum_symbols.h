#pragma once

#include <string_view>

#include "core/tuning/tuning_enums.h"

// The texts that the engine's intermediate language writes for bound and pause types.
namespace tavrin {

// "|0" … "$2".
std::string_view symbolOf(BoundTypeEnum value);
// none and any share the empty symbol; eos is "eos".
std::string_view symbolOf(PauseTypeEnum value);

struct BoundTypeEnumBySymbol {
  // The bare "|", "/" and "$" stand for the first of their three values; otherwise the first value
  // whose symbol equals the text. Throws TuningError when nothing matches.
  static BoundTypeEnum toBoundTypeEnum(std::string_view symbol);
};

struct PauseTypeEnumBySymbol {
  // The bare "_" gives short; otherwise the first value whose symbol equals the text (the empty text
  // gives none). Throws TuningError when nothing matches.
  static PauseTypeEnum toPauseTypeEnum(std::string_view symbol);
};

}  // namespace tavrin
