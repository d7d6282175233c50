#pragma once

#include <memory>
#include <string>

#include "controls/focus_node.h"
#include "controls/text_editing_controller.h"
#include "core/tuning/serif_slider_parameter.h"
#include "core/tuning/tuning_data.h"
#include "text_blocks/serif_tuning_type.h"
#include "text_blocks/text_block_for_output.h"
#include "voice/character/character_map.h"

namespace tavrin {

// One text block: its character, its editable text and its own tuning. The block never holds
// absolute values: `diffSliderParameter` is the difference from its character's values and every
// per-mora value of `diffInternalTuning` a difference from the block's whole-line values.
//
// An immutable value, except for the text-editing controller and the focus node, which every
// record of one block shares with the block's text field (so the text is always the field's text of
// the moment). Equality compares those two by identity and everything else by value.
class TextBlock {
 public:
  // An empty block: no character, a new empty controller and focus node, the empty tuning, all-zero
  // slider differences without styles, ticked for export.
  TextBlock();
  TextBlock(std::string characterKey, std::shared_ptr<TextEditingController> controller, TuningData diffInternalTuning,
            SerifSliderParameter diffSliderParameter, std::shared_ptr<FocusNode> focusNode, std::string key,
            bool writeOutCheckBoxStatus = true);

  const std::string& characterKey() const { return characterKey_; }
  // Never null.
  const std::shared_ptr<TextEditingController>& controller() const { return controller_; }
  const std::shared_ptr<FocusNode>& focusNode() const { return focusNode_; }
  bool writeOutCheckBoxStatus() const { return writeOutCheckBoxStatus_; }
  // The key the key list gave the block, as decimal text; "" until it numbers the block. The key
  // list's integer key identifies the block, not this text.
  const std::string& key() const { return key_; }
  SerifTuningType tuningType() const { return SerifTuningType::automation; }
  const TuningData& diffInternalTuning() const { return diffInternalTuning_; }
  const SerifSliderParameter& diffSliderParameter() const { return diffSliderParameter_; }
  // The record the block was read from when its character was missing at that time; written back
  // unchanged while the block stays as it was read. Null otherwise.
  const std::shared_ptr<const TextBlockForOutput>& storedOutput() const { return storedOutput_; }

  // The text of the moment, in UTF-8.
  std::string text() const { return controller_->text(); }

  // Copy-with: every record made from this one shares its controller and focus node unless given
  // new ones.
  TextBlock withCharacterKey(std::string value) const;
  TextBlock withController(std::shared_ptr<TextEditingController> value) const;
  TextBlock withDiffInternalTuning(TuningData value) const;
  TextBlock withDiffSliderParameter(SerifSliderParameter value) const;
  TextBlock withFocusNode(std::shared_ptr<FocusNode> value) const;
  TextBlock withKey(std::string value) const&;
  // The same, taking this record's parts rather than copying them (a project's blocks being numbered).
  TextBlock withKey(std::string value) &&;
  TextBlock withWriteOutCheckBoxStatus(bool value) const;
  TextBlock withStoredOutput(std::shared_ptr<const TextBlockForOutput> value) const;

  // The absolute tuning that synthesis takes: the character's values plus the block's whole-line
  // differences plus each mora's difference, limited to volume 0–2, speed 0.5–4, pitch 0.5–2,
  // emphasis 0–2 and style weights 0–1. The first mora of the block carries every value; later morae
  // only their own. The style keys are the whole-line keys (the character's, then the block's).
  // The empty tuning when the character map lacks the block's character. Throws AppError
  // "Failed to get tuning data..." when the whole-line values cannot be formed (two styles under one
  // key with different names).
  TuningData getTuningDataForTTS(const CharacterMap& characterMap) const;

  bool operator==(const TextBlock&) const = default;

 private:
  std::string characterKey_;
  std::shared_ptr<TextEditingController> controller_;
  std::shared_ptr<FocusNode> focusNode_;
  bool writeOutCheckBoxStatus_ = true;
  std::string key_;
  TuningData diffInternalTuning_;
  SerifSliderParameter diffSliderParameter_;
  std::shared_ptr<const TextBlockForOutput> storedOutput_;
};

}  // namespace tavrin
