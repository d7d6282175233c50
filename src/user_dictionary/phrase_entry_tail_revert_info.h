#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// Which kinds of value get a revert tag at the end of a phrase entry's stored sentence.
struct PhraseEntryTailRevertInfo {
  bool isVolumeRevert = true;
  bool isSpeedRevert = true;
  bool isPitchRevert = true;
  bool isEmphRevert = true;
  bool isStyleRevert = true;

  bool operator==(const PhraseEntryTailRevertInfo&) const = default;

  static PhraseEntryTailRevertInfo none() { return {false, false, false, false, false}; }

  // The kinds that the sentence already reverts at its last timeline position. A sentence without
  // "timeline" or "controls" lists, or with tags that are not texts, gives no kind at all.
  static PhraseEntryTailRevertInfo fromSentenceJsonMap(const nlohmann::ordered_json& sentence);
};

}  // namespace tavrin
