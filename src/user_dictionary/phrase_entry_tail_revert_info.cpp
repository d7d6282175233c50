#include "user_dictionary/phrase_entry_tail_revert_info.h"

#include <nlohmann/json.hpp>

#include "user_dictionary/internal/revert_tag_patterns.h"

namespace tavrin {

PhraseEntryTailRevertInfo PhraseEntryTailRevertInfo::fromSentenceJsonMap(const nlohmann::ordered_json& sentence) {
  auto info = none();
  if (!sentence.is_object()) return none();
  const auto timeline = sentence.find("timeline");
  const auto controls = sentence.find("controls");
  if (timeline == sentence.end() || !timeline->is_array() || controls == sentence.end() || !controls->is_array()) {
    return none();
  }
  const auto tail = static_cast<int64_t>(timeline->size()) - 1;
  for (const auto& control : *controls) {
    if (!control.is_object()) return none();
    const auto position = control.find("position");
    if (position == control.end() || !position->is_number_integer() || position->get<int64_t>() != tail) continue;
    const auto tags = control.find("tags");
    if (tags == control.end() || !tags->is_array()) return none();
    for (const auto& tag : *tags) {
      if (!tag.is_string()) return none();
      RevertKind kind;
      if (!RevertTagPatterns::firstMatch(tag.get_ref<const std::string&>(), &kind)) continue;
      switch (kind) {
        case RevertKind::volume:
          info.isVolumeRevert = true;
          break;
        case RevertKind::speed:
          info.isSpeedRevert = true;
          break;
        case RevertKind::pitch:
          info.isPitchRevert = true;
          break;
        case RevertKind::emph:
          info.isEmphRevert = true;
          break;
        case RevertKind::style:
          info.isStyleRevert = true;
          break;
      }
    }
  }
  return info;
}

}  // namespace tavrin
