#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "core/tuning/tuning_data.h"

namespace tavrin {

// One text block as playing reads it.
struct PlayBlock {
  std::string text;
  std::string characterKey;
  // The block's own tuning: differences from its character's values.
  TuningData diffTuning;

  bool operator==(const PlayBlock&) const = default;
};

// What playing needs of the text blocks: the text block controller stands behind it, registered
// under this type by the composition root. UI thread only.
class PlayTextBlocks {
 public:
  virtual ~PlayTextBlocks() = default;
  // The block keys in display order; a position in this list is a block index.
  virtual std::vector<int> keyList() const = 0;
  virtual PlayBlock block(int key) const = 0;
  // Analyses the block again when its text changed since its last analysis; else does nothing.
  virtual QCoro::Task<void> reanalyze(int key) = 0;
  // The absolute tuning synthesis takes (the character's values added up), computed with
  // `diffTuning` in place of the block's own tuning when given.
  virtual TuningData tuningDataForTTS(int key, const std::optional<TuningData>& diffTuning = std::nullopt) const = 0;
};

}  // namespace tavrin
