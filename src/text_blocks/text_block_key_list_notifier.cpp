#include "text_blocks/text_block_key_list_notifier.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/app_error.h"
#include "core/tuning/serif_styles_func.h"
#include "voice/character/voice_tuning_func.h"

namespace tavrin {

namespace {

void checkInsertIndex(int index, std::size_t size) {
  if (index < 0 || static_cast<std::size_t>(index) > size) {
    throw RangeError("Invalid value: Not in inclusive range 0.." + std::to_string(size) + ": " + std::to_string(index));
  }
}

}  // namespace

int TextBlockKeyListNotifier::nextKey() const {
  const List& keys = get();
  if (keys.empty()) return 0;
  return *std::max_element(keys.begin(), keys.end()) + 1;
}

void TextBlockKeyListNotifier::init(std::vector<TextBlock> blocks) {
  std::vector<std::pair<int, TextBlock>> entries;
  List keys;
  entries.reserve(blocks.size());
  keys.reserve(blocks.size());
  int key = nextKey();
  for (TextBlock& block : blocks) {
    entries.emplace_back(key, std::move(block).withKey(std::to_string(key)));
    keys.push_back(key);
    ++key;
  }
  blocks = std::vector<TextBlock>();
  map_.replaceAll(std::move(entries));
  publish(std::move(keys));
}

int TextBlockKeyListNotifier::insertNewItem(const std::string& characterKey, int index,
                                            const SerifSliderParameter& diffSliderParameter,
                                            std::optional<std::string> text, std::optional<TuningData> tuning) {
  checkInsertIndex(index, get().size());
  const int key = nextKey();
  map_.put(key, TextBlock(characterKey, std::make_shared<TextEditingController>(text.value_or(std::string())),
                          tuning.value_or(TuningData()), diffSliderParameter, std::make_shared<FocusNode>(),
                          std::to_string(key), true));
  insert(index, key);
  return key;
}

int TextBlockKeyListNotifier::insertItem(int index, const TextBlock& block) {
  checkInsertIndex(index, get().size());
  const int key = nextKey();
  map_.put(key, block);
  insert(index, key);
  return key;
}

int TextBlockKeyListNotifier::addNewItem(const std::string& characterKey) {
  const int key = nextKey();
  const Character character = characters_.characterProvider(characterKey)->value();
  const SerifSliderParameter slider(0.0, 0.0, 0.0, 0.0,
                                    SerifStylesFunc::toInitStyles(VoiceTuningFunc::toSerifStyles(character.tuning())));
  map_.put(key, TextBlock(characterKey, std::make_shared<TextEditingController>(), TuningData(), slider,
                          std::make_shared<FocusNode>(), std::to_string(key), true));
  add(key);
  return key;
}

void TextBlockKeyListNotifier::removeAt(int index) {
  const List& keys = get();
  if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) {
    throw RangeError("Invalid value: Not in inclusive range 0.." +
                     std::to_string(static_cast<long long>(keys.size()) - 1) + ": " + std::to_string(index));
  }
  map_.erase(keys[static_cast<std::size_t>(index)]);
  ListNotifier<int>::removeAt(index);
}

void TextBlockKeyListNotifier::reorder(int newIndex, int oldIndex) { ListNotifier<int>::reorder(newIndex, oldIndex); }

}  // namespace tavrin
