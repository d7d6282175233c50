#pragma once

#include "user_dictionary/project_file_path_source.h"

namespace tavrin {

// What the application model needs of the open project: its file (relative dictionary paths
// resolve against its folder) and whether it is an exported project, whose dictionary paths must
// not replace the user's own. UI thread only.
class ProjectState : public ProjectFilePathSource {
 public:
  virtual bool isExportedProject() const = 0;
};

}  // namespace tavrin
