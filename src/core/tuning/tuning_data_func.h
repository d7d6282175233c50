#pragma once

#include <cstddef>

#include "core/tuning/mora_parameter.h"
#include "core/tuning/tuning_data.h"

namespace tavrin {

struct TuningDataFunc {
  // SentenceListFunc::getRealMoraParam on the tuning's sentences.
  static MoraParameter getRealMoraParam(const TuningData& tuning, std::size_t sentenceIndex);
};

}  // namespace tavrin
