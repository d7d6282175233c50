#include "core/tuning/tuning_data_func.h"

#include "core/tuning/sentence_list_func.h"

namespace tavrin {

MoraParameter TuningDataFunc::getRealMoraParam(const TuningData& tuning, std::size_t sentenceIndex) {
  return SentenceListFunc::getRealMoraParam(tuning.sentenceList(), sentenceIndex);
}

}  // namespace tavrin
