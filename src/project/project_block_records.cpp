#include "project/project_block_records.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <exception>
#include <iterator>
#include <utility>

#include "core/tuning/serif_styles_func.h"
#include "text_blocks/text_block_func.h"
#include "voice/character/voice_tuning_func.h"

namespace tavrin {

QCoro::Task<void> ProjectBlockRecords::restore(Records records) {
  // Blocks are rebuilt a slice at a time: one engine request per slice instead of one per block,
  // while the intermediate language in flight stays a small part of the project.
  constexpr std::size_t kSlice = 256;
  outputCache_.clear();
  std::vector<TextBlock> blocks;
  const CharacterMap& characterMap = services_.characters.characterMap();
  if (!records.empty()) {
    blocks.reserve(records.size());
    const auto restoreSlice = [&](std::size_t start) {
      const auto first = records.begin() + static_cast<std::ptrdiff_t>(start);
      const auto last = records.begin() + static_cast<std::ptrdiff_t>(std::min(records.size(), start + kSlice));
      Records slice(std::make_move_iterator(first), std::make_move_iterator(last));
      return TextBlockFunc::restoreAll(std::move(slice), characterMap, services_.engine);
    };
    // The next slices are asked for before this one is taken in, so the engine works on them
    // meanwhile and never waits for the UI thread to ask.
    constexpr std::size_t kSlicesAhead = 3;
    std::deque<QCoro::Task<std::vector<TextBlockFunc::Restored>>> inFlight;
    std::size_t asked = 0;
    for (std::size_t start = 0; start < records.size(); start += kSlice) {
      while (asked < records.size() && inFlight.size() <= kSlicesAhead) {
        inFlight.push_back(restoreSlice(asked));
        asked += kSlice;
      }
      auto current = std::move(inFlight.front());
      inFlight.pop_front();
      auto restored = co_await std::move(current);
      for (auto& one : restored) {
        if (one.readBack) outputCache_.remember(one.block, characterMap, std::move(one.record));
        blocks.push_back(std::move(one.block));
      }
    }
  } else {
    const auto& keys = services_.characters.characterKeyListProvider().get();
    if (!keys.empty()) {
      const Character character = services_.characters.characterProvider(keys.front())->value();
      const SerifSliderParameter slider(
          0.0, 0.0, 0.0, 0.0, SerifStylesFunc::toInitStyles(VoiceTuningFunc::toSerifStyles(character.tuning())));
      blocks.emplace_back(keys.front(), std::make_shared<TextEditingController>(), TuningData(), slider,
                          std::make_shared<FocusNode>(), std::string());
    }
  }
  services_.textBlocks.keyList().init(std::move(blocks));
}

QCoro::Task<ProjectBlockRecords::Records> ProjectBlockRecords::gather() {
  const std::vector<int> keys = services_.textBlocks.keys();
  Records records;
  records.reserve(keys.size());
  const CharacterMap& characterMap = services_.characters.characterMap();
  // Only the blocks gathered now stay in the cache, so deleted blocks do not pile up. The entries
  // found are kept where they are rather than copied: a project of many blocks would otherwise hold
  // two caches at the end of every open and save.
  std::vector<const TextEditingController*> kept;
  kept.reserve(keys.size());
  for (int key : keys) {
    const TextBlock block = services_.textBlocks.blockOf(key);
    auto record = outputCache_.find(block, characterMap);
    if (record) {
      kept.push_back(block.controller().get());
    } else {
      // A block still as read while its character was missing gives back its very record.
      if (TextBlockFunc::isAsStored(block)) record = block.storedOutput();
      if (!record) {
        record = std::make_shared<const TextBlockForOutput>(
            co_await TextBlockFunc::toOutputData(block, characterMap, services_.engine));
      }
      // A record without its intermediate language may come from a passing engine failure: not
      // kept, so the next save tries again.
      if (!record->imkana.empty() || !characterMap.find(block.characterKey())) {
        outputCache_.remember(block, characterMap, record);
        kept.push_back(block.controller().get());
      }
    }
    records.push_back(std::move(record));
  }
  outputCache_.keepOnly(std::move(kept));
  co_return records;
}

QCoro::Task<bool> ProjectBlockRecords::differ(Records records) {
  // The keys, not the blocks: a block is copied only when its turn comes, so that a difference in
  // the first blocks (the usual one while typing) is found without copying every block.
  const std::vector<int> keys = services_.textBlocks.keys();
  const CharacterMap& characterMap = services_.characters.characterMap();
  bool edited = keys.size() != records.size();
  std::exception_ptr failure;
  try {
    for (std::size_t i = 0; !edited && i < keys.size(); ++i) {
      // A copy: the engine may be awaited below while the block is edited.
      const TextBlock a = services_.textBlocks.blockOf(keys[i]);
      // A rebuilt block keeps its record's character and text: a difference there needs no engine.
      if (a.characterKey() != records[i]->character || a.text() != records[i]->text) {
        edited = true;
        break;
      }
      // A block still as it was when its saved record was read or made needs no reading back.
      if (auto cached = outputCache_.find(a, characterMap);
          cached && (cached == records[i] || *cached == *records[i])) {
        continue;
      }
      const TextBlock b = co_await TextBlockFunc::fromForOutput(*records[i], characterMap, services_.engine);
      edited = a.characterKey() != b.characterKey() || a.text() != b.text() ||
               !(a.diffInternalTuning() == b.diffInternalTuning()) ||
               !(a.diffSliderParameter() == b.diffSliderParameter());
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) std::rethrow_exception(failure);
  co_return edited;
}

}  // namespace tavrin
