#include "text_blocks/text_block_func.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/tuning/project_controller_func.h"
#include "core/tuning/serif_slider_parameter_func.h"
#include "voice/character/voice_tuning_func.h"

namespace tavrin {

namespace {

// The slider values of a record taken as differences, as a block without its character keeps them.
SerifSliderParameter asDifferences(const SerifSliderParameter& slider) {
  return SerifSliderParameterFunc::toSubtractParameter(slider, SerifSliderParameter());
}

}  // namespace

bool TextBlockFunc::isAsStored(const TextBlock& block) {
  const auto& stored = block.storedOutput();
  return stored && block.characterKey() == stored->character && block.text() == stored->text &&
         block.diffInternalTuning().sentenceList().empty() &&
         block.diffSliderParameter() == asDifferences(stored->tuning.slider);
}

QCoro::Task<TextBlockForOutput> TextBlockFunc::toOutputData(TextBlock block, const CharacterMap& characterMap,
                                                            TextBlockEngine& engine) {
  if (isAsStored(block)) co_return *block.storedOutput();
  const std::string text = block.text();
  SerifSliderParameter slider;
  std::string imkana;
  bool made = false;
  if (const Character* character = characterMap.find(block.characterKey())) {
    try {
      slider = SerifSliderParameterFunc::toAddUpParameter(block.diffSliderParameter(),
                                                          VoiceTuningFunc::toSerifSliderParameter(character->tuning()));
      imkana = co_await engine.tuningDataToJsonImStr(block.getTuningDataForTTS(characterMap));
      made = true;
    } catch (const std::exception&) {
      made = false;
    }
  }
  if (!made) {
    slider = asDifferences(block.diffSliderParameter());
    imkana.clear();
  }
  co_return TextBlockForOutput{block.characterKey(), text, imkana,
                               TuningForOutput{std::move(slider), block.diffInternalTuning()}};
}

QCoro::Task<TextBlock> TextBlockFunc::fromForOutput(TextBlockForOutput record, const CharacterMap& characterMap,
                                                    TextBlockEngine& engine) {
  Restored restored = co_await restore(std::move(record), characterMap, engine);
  co_return std::move(restored.block);
}

QCoro::Task<TextBlockFunc::Restored> TextBlockFunc::restore(TextBlockForOutput record, const CharacterMap& characterMap,
                                                            TextBlockEngine& engine) {
  TuningData tuning;
  bool tuningRead = false;
  SerifSliderParameter slider = asDifferences(record.tuning.slider);
  bool characterMissing = true;
  if (const Character* found = characterMap.find(record.character)) {
    characterMissing = false;
    const Character character = *found;
    try {
      const TuningData readBack = co_await engine.jsonImStrToTuningData(record.imkana, character);
      tuning = ProjectControllerFunc::updateNonJsonFields(readBack, record.tuning.diffDetail);
      slider = SerifSliderParameterFunc::toSubtractParameter(
          record.tuning.slider, VoiceTuningFunc::toSerifSliderParameter(character.tuning()));
      tuningRead = true;
    } catch (const std::exception&) {
      tuning = TuningData();
      slider = asDifferences(record.tuning.slider);
      tuningRead = false;
    }
  }
  TextBlock block(record.character, std::make_shared<TextEditingController>(record.text), std::move(tuning),
                  std::move(slider), std::make_shared<FocusHandle>(), "", true);
  if (characterMissing) block = block.withStoredOutput(std::make_shared<const TextBlockForOutput>(std::move(record)));
  co_return Restored{std::move(block), tuningRead};
}

}  // namespace tavrin
