#pragma once

#include "engine/operator/engine_operator_settings.h"

namespace tavrin::test {

// The application settings the engine operator reads: `value`, which a test may change between
// syntheses (the defaults unless it does).
class FixedEngineSettings : public EngineOperatorSettings {
 public:
  FixedEngineSettings() = default;
  explicit FixedEngineSettings(SynthesisSettings settings) : value(settings) {}
  SynthesisSettings synthesisSettings() const override { return value; }

  SynthesisSettings value;
};

}  // namespace tavrin::test
