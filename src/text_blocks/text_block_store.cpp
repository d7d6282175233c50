#include "text_blocks/text_block_store.h"

#include <stdexcept>

namespace tavrin {

TextBlockStore::TextBlockStore(Services services)
    : context_{services.log,
               services.characters,
               services.engine,
               std::move(services.maxUndoHistoryCount),
               [this](const TextBlockEdit& edit) { edited_.publish(edit); },
               nullptr},
      keyList_(*this, services.characters) {}

TextBlockStore::~TextBlockStore() {
  for (auto& [key, notifier] : notifiers_) notifier->release();
}

std::shared_ptr<TextBlockNotifier> TextBlockStore::notifierOf(int key) const {
  auto it = notifiers_.find(key);
  return it == notifiers_.end() ? standby_ : it->second;
}

std::vector<TextBlock> TextBlockStore::itemList() const {
  std::vector<TextBlock> blocks;
  blocks.reserve(keys().size());
  for (int key : keys()) blocks.push_back(blockOf(key));
  return blocks;
}

void TextBlockStore::changeCharacter(int blockKey, const std::string& characterKey) {
  notifierOf(blockKey)->changeCharacter(characterKey);
}

void TextBlockStore::put(int key, TextBlock block) {
  if (notifiers_.contains(key)) throw std::logic_error("A text block key is in use: " + std::to_string(key));
  notifiers_.emplace(key, std::make_shared<TextBlockNotifier>(key, std::move(block), context_));
}

void TextBlockStore::erase(int key) {
  auto it = notifiers_.find(key);
  if (it == notifiers_.end()) return;
  const auto notifier = std::move(it->second);
  notifiers_.erase(it);
  notifier->release();
}

void TextBlockStore::replaceAll(std::vector<std::pair<int, TextBlock>> entries) {
  auto previous = std::move(notifiers_);
  notifiers_.clear();
  for (auto& [key, block] : entries) put(key, std::move(block));
  for (auto& [key, notifier] : previous) notifier->release();
}

}  // namespace tavrin
