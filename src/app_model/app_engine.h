#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "audio/external_audio_engine.h"
#include "core/tuning/tuning_data.h"
#include "engine/operator/engine_character.h"
#include "engine/operator/engine_operator.h"
#include "engine/operator/system_dictionary_operator.h"
#include "platform/subscription.h"
#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin {

// The speech engine as the application model uses it: the engine operator's operations that the
// model, its speech and dictionary parts and the synthesis pipeline call. The engine operator
// stands behind it (OperatorAppEngine); tests pass fakes. UI thread only.
class AppEngine : public SystemDictionaryOperator {
 public:
  // Starts the worker and the engine; throws when the engine cannot be started.
  virtual QCoro::Task<void> init() = 0;
  virtual QCoro::Task<void> abort() = 0;
  virtual QCoro::Task<void> dispose() = 0;
  virtual QCoro::Task<TesmoErrorCode> tuningDataToAudioRawData(int playbackPosition, EngineCharacter character,
                                                               TuningData tuningData, int textBlockIndex) = 0;
  // The text's sentences as the engine splits them; none when the split failed or was cancelled.
  virtual QCoro::Task<std::vector<std::string>> getSplitTextList(std::string text) = 0;
  [[nodiscard]] virtual Subscription listenSynthesizedData(EngineOperator::SynthesizedDataCallback callback) = 0;
  // The user dictionaries' view of the same engine.
  virtual UserDictionaryEngine& userDictionaryEngine() = 0;
  // The external audio items' view of the same engine.
  virtual ExternalAudioEngine& externalAudioEngine() = 0;
  // The operator itself, for the registry; none for a fake.
  virtual std::shared_ptr<EngineOperator> engineOperator() = 0;
};

}  // namespace tavrin
