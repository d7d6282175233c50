#include "text_blocks/operator_text_block_engine.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "voice/character/engine_character_func.h"

namespace tavrin {

EngineCharacter OperatorTextBlockEngine::toEngineCharacter(const Character& character,
                                                           const VoiceAssetManager& voices) {
  return EngineCharacterFunc::fromCharacter(character, voices);
}

QCoro::Task<std::optional<TuningData>> OperatorTextBlockEngine::textToTuningData(Character character,
                                                                                 std::string text) {
  co_return co_await engineOperator_.textToTuningData(toEngineCharacter(character, voices_), std::move(text));
}

QCoro::Task<std::vector<std::string>> OperatorTextBlockEngine::getSplitTextList(std::string text) {
  co_return co_await engineOperator_.getSplitTextList(std::move(text));
}

QCoro::Task<std::string> OperatorTextBlockEngine::tuningDataToJsonImStr(TuningData tuningData) {
  co_return co_await engineOperator_.tuningDataToJsonImStr(std::move(tuningData));
}

QCoro::Task<TuningData> OperatorTextBlockEngine::jsonImStrToTuningData(std::string stored, Character character) {
  co_return co_await engineOperator_.jsonImStrToTuningData(std::move(stored),
                                                           toEngineCharacter(character, voices_).styleNames);
}

QCoro::Task<std::vector<std::optional<TuningData>>> OperatorTextBlockEngine::jsonImStrListToTuningData(
    std::vector<std::string> storedList, std::vector<Character> characters) {
  std::vector<std::vector<std::string>> styleNamesList;
  styleNamesList.reserve(characters.size());
  // A project's blocks mostly share a few characters: each is made an engine character once.
  std::vector<std::pair<const Character*, std::vector<std::string>>> made;
  for (const auto& character : characters) {
    auto found = std::find_if(made.begin(), made.end(), [&](const auto& one) { return *one.first == character; });
    if (found == made.end()) {
      made.emplace_back(&character, toEngineCharacter(character, voices_).styleNames);
      found = std::prev(made.end());
    }
    styleNamesList.push_back(found->second);
  }
  co_return co_await engineOperator_.jsonImStrListToTuningData(std::move(storedList), std::move(styleNamesList));
}

}  // namespace tavrin
