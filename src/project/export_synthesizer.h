#pragma once

#include <QCoro/QCoroTask>

#include "core/tuning/tuning_data.h"
#include "engine/operator/synthesized_data.h"
#include "engine/operator/tesmo_error_code.h"
#include "voice/character/character.h"

namespace tavrin {

// The whole speech of one block for an export. UI thread only.
class ExportSynthesizer {
 public:
  struct Result {
    TesmoErrorCode code = TesmoErrorCode::ok;
    // With `ok`: the audio at the voice's rate and every marker, from this request alone.
    SynthesizedData data;
  };
  virtual ~ExportSynthesizer() = default;
  // Throws when the request itself fails.
  virtual QCoro::Task<Result> synthesize(Character character, TuningData tuningData) = 0;
};

}  // namespace tavrin
