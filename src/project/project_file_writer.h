#pragma once

#include <deque>
#include <functional>
#include <string>

#include <QCoro/QCoroTask>

#include "core/outcome.h"
#include "project/shared_project_setting.h"

namespace tavrin {

// Writes project files off the UI thread one after the other, in the order asked, so that an earlier
// save never lands over a later one. UI thread only.
class ProjectFileWriter {
 public:
  // Writes `setting` to `path` once the writes asked before have ended; a throw of the write is
  // passed on. (Qualified: a file that includes this may have an Outcome of its own.)
  QCoro::Task<tavrin::Outcome> write(std::string path, SharedProjectSetting setting);

 private:
  // Whether a write is running; the writes waiting for it, in order.
  bool writing_ = false;
  std::deque<std::function<void(bool)>> waiting_;
};

}  // namespace tavrin
