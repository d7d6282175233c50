#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/tuning/tuning_data.h"
#include "engine/interlanguage/revert_tag_handling.h"

namespace tavrin {

enum class TtsEngineEnum { morvek, Quenda };

// An intermediate language together with the kind of engine that speaks it. Only the Morvek
// engine is served; every operation refuses another kind with an ImKanaError.
class Interlanguage {
 public:
  Interlanguage(std::map<std::string, std::string> data, TtsEngineEnum engine)
      : data_(std::move(data)), engine_(engine) {}

  static Interlanguage fromTuningData(const TuningData& tuningData, TtsEngineEnum engine);

  // The "imKana" text, or the empty document when there is none.
  std::string toJsonImKanaStr() const;

  // Reads the text back with the voice's style names (used only when revert tags are rewritten).
  // `debugLog` receives a failure of the relocation of tags on pauses, which the reading survives.
  TuningData toTuningData(const std::vector<std::string>& styleNames,
                          RevertTagHandling revertTags = RevertTagHandling::refuse,
                          const std::function<void(const std::string&)>& debugLog = {}) const;

  const std::map<std::string, std::string>& data() const { return data_; }
  TtsEngineEnum engine() const { return engine_; }
  bool operator==(const Interlanguage&) const = default;

  static constexpr const char* kImKanaKey = "imKana";

 private:
  // The "imKana" text, or nothing when there is none; refuses another engine with an ImKanaError.
  const std::string* storedImKana() const;

  std::map<std::string, std::string> data_;
  TtsEngineEnum engine_;
};

}  // namespace tavrin
