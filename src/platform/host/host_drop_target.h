#pragma once

#include <QPoint>
#include <QStringList>

#include "platform/signal.h"

namespace tavrin {

// Files and folders dropped onto the main window: local paths, in the order the system gave them,
// and the drop point in the window's content coordinates.
struct FileDrop {
  QStringList paths;
  QPoint position;

  bool operator==(const FileDrop&) const = default;
};

// Drops from other programs onto the main window. UI thread only.
class HostDropTarget {
 public:
  virtual ~HostDropTarget() = default;

  virtual Signal<FileDrop>& filesDropped() = 0;
};

}  // namespace tavrin
