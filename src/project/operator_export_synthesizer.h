#pragma once

#include <functional>

#include "engine/operator/engine_character.h"
#include "engine/operator/engine_operator.h"
#include "project/export_synthesizer.h"

namespace tavrin {

// An export's synthesis on the engine operator. It collects only the chunks of its own request,
// so a playback or another synthesis queued beside it never ends up in the exported file. The
// operator must outlive it. UI thread only.
class OperatorExportSynthesizer : public ExportSynthesizer {
 public:
  // `toEngineCharacter`: the character's voice keys and rate from the installed voices
  // (OperatorTextBlockEngine::toEngineCharacter).
  using CharacterMapping = std::function<EngineCharacter(const Character&)>;
  OperatorExportSynthesizer(EngineOperator& engineOperator, CharacterMapping toEngineCharacter)
      : engineOperator_(engineOperator), toEngineCharacter_(std::move(toEngineCharacter)) {}

  QCoro::Task<Result> synthesize(Character character, TuningData tuningData) override;

 private:
  EngineOperator& engineOperator_;
  CharacterMapping toEngineCharacter_;
};

}  // namespace tavrin
