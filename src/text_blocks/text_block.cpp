#include "text_blocks/text_block.h"

#include <stdexcept>

#include "core/app_error.h"
#include "core/tuning/tuning_edit_data_extension.h"
#include "core/tuning/tuning_error.h"
#include "voice/character/voice_tuning_func.h"

namespace tavrin {

TextBlock::TextBlock()
    : controller_(std::make_shared<TextEditingController>()), focusNode_(std::make_shared<FocusNode>()) {}

TextBlock::TextBlock(std::string characterKey, std::shared_ptr<TextEditingController> controller,
                     TuningData diffInternalTuning, SerifSliderParameter diffSliderParameter,
                     std::shared_ptr<FocusNode> focusNode, std::string key, bool writeOutCheckBoxStatus)
    : characterKey_(std::move(characterKey)),
      controller_(std::move(controller)),
      focusNode_(std::move(focusNode)),
      writeOutCheckBoxStatus_(writeOutCheckBoxStatus),
      key_(std::move(key)),
      diffInternalTuning_(std::move(diffInternalTuning)),
      diffSliderParameter_(std::move(diffSliderParameter)) {
  if (!controller_ || !focusNode_) throw std::invalid_argument("A text block needs a controller and a focus node");
}

#define TAVRIN_TEXT_BLOCK_WITH(Name, field, Type)     \
  TextBlock TextBlock::with##Name(Type value) const { \
    TextBlock copy = *this;                           \
    copy.field = std::move(value);                    \
    return copy;                                      \
  }

TAVRIN_TEXT_BLOCK_WITH(CharacterKey, characterKey_, std::string)
TAVRIN_TEXT_BLOCK_WITH(DiffInternalTuning, diffInternalTuning_, TuningData)
TAVRIN_TEXT_BLOCK_WITH(DiffSliderParameter, diffSliderParameter_, SerifSliderParameter)
TAVRIN_TEXT_BLOCK_WITH(WriteOutCheckBoxStatus, writeOutCheckBoxStatus_, bool)
TAVRIN_TEXT_BLOCK_WITH(StoredOutput, storedOutput_, std::shared_ptr<const TextBlockForOutput>)

#undef TAVRIN_TEXT_BLOCK_WITH

TextBlock TextBlock::withKey(std::string value) const& { return TextBlock(*this).withKey(std::move(value)); }

TextBlock TextBlock::withKey(std::string value) && {
  key_ = std::move(value);
  return std::move(*this);
}

TextBlock TextBlock::withController(std::shared_ptr<TextEditingController> value) const {
  if (!value) throw std::invalid_argument("A text block needs a controller");
  TextBlock copy = *this;
  copy.controller_ = std::move(value);
  return copy;
}

TextBlock TextBlock::withFocusNode(std::shared_ptr<FocusNode> value) const {
  if (!value) throw std::invalid_argument("A text block needs a focus node");
  TextBlock copy = *this;
  copy.focusNode_ = std::move(value);
  return copy;
}

TuningData TextBlock::getTuningDataForTTS(const CharacterMap& characterMap) const {
  const Character* character = characterMap.find(characterKey_);
  if (!character) return TuningData();
  try {
    return TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(
        TuningEditData(diffInternalTuning_, diffSliderParameter_),
        VoiceTuningFunc::toSerifSliderParameter(character->tuning()));
  } catch (const TuningError&) {
    throw AppError("Failed to get tuning data...");
  }
}

}  // namespace tavrin
