#pragma once

#include <optional>
#include <vector>

#include <QCoro/QCoroTask>

namespace tavrin {

// The bulk export of the application model: the blocks of the given keys in the given order, or
// every block when none are given. It shows its own dialogs and messages and ends once the export
// has finished, failed or been cancelled by the user. UI thread only.
class BlockExport {
 public:
  virtual ~BlockExport() = default;
  virtual QCoro::Task<void> exportAudioAll(std::optional<std::vector<int>> selectedTextBlockKeyList) = 0;
};

}  // namespace tavrin
