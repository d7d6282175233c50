#pragma once

namespace tavrin {

// How synthesised audio is handed to the player: as each engine buffer is filled, or all at once
// when the block has been synthesised.
enum class SynthesisPlayMethod { streaming, waitCompletion };

// The application settings a synthesis reads, at the moment it starts.
struct SynthesisSettings {
  SynthesisPlayMethod playMethod = SynthesisPlayMethod::streaming;
  double masterVolume = 1.0;  // the engine's master volume factor

  bool operator==(const SynthesisSettings&) const = default;
};

// Where the engine operator reads the current application settings from (the application model
// stands behind it). UI thread only.
class EngineOperatorSettings {
 public:
  virtual ~EngineOperatorSettings() = default;
  virtual SynthesisSettings synthesisSettings() const = 0;
};

}  // namespace tavrin
