#pragma once

#include <cstddef>

#include "core/tuning/mora_parameter.h"
#include "core/tuning/tuning_data.h"

namespace tavrin {

namespace TuningDataFunc {
// SentenceListFunc::getRealMoraParam on the tuning's sentences.
MoraParameter getRealMoraParam(const TuningData& tuning, std::size_t sentenceIndex);
}  // namespace TuningDataFunc

}  // namespace tavrin
