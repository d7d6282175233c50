#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/tuning_data.h"
#include "engine/interlanguage/revert_tag_handling.h"

namespace tavrin {

// Reads the engine's intermediate language ("imkana" JSON) into tuning data.
// Runs on the UI thread; holds no state. Errors throw ImKanaError (or a JSON type/lookup error)
// and no partial tuning is returned.
class TuningDataFromJsonConverter {
 public:
  using StyleNames = std::optional<std::vector<std::string>>;
  // Receives the relocation step's failure, which ends the relocation but not the reading.
  using DebugLog = std::function<void(const std::string&)>;

  // Moves tags that stand on pauses onto the next mora first; that change stays in `document`,
  // even when the reading fails later. `revertTargetStyleTagList` serves only the revert rewriting.
  static TuningData fromJson(nlohmann::ordered_json& document, const StyleNames& revertTargetStyleTagList,
                             RevertTagHandling revertTags = RevertTagHandling::refuse, const DebugLog& debugLog = {});

  // One sentence object, without relocation across sentences.
  static Sentence sentenceFromJson(nlohmann::ordered_json& sentence, const StyleNames& revertTargetStyleTagList,
                                   RevertTagHandling revertTags = RevertTagHandling::refuse);

  // The timeline index, in the written document, of the first mora of the start phrase, counted
  // among the phrases of the first sentence; nothing when there is no such phrase or it has no
  // moras. A tuning without sentences is a range error.
  static std::optional<int> calculateTimeLineOffset(const TuningData& tuningData, int startPhraseIndex);

  // Adds "(BOOKMARK mark=PlaybackPos)" at the start phrase's first mora of a written document.
  // Returns false and leaves the bookmark out when the start phrase names no mora, so playback
  // starts from the beginning. The read-back relocation stays in the document.
  static bool addBookmarkTag(nlohmann::ordered_json& document, int startPhraseIndex);
};

}  // namespace tavrin
