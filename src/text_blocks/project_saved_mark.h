#pragma once

namespace tavrin {

// The open project's saved mark as the text blocks change it: every block operation and every
// keystroke marks the project unsaved. The project controller serves it. UI thread only.
class ProjectSavedMark {
 public:
  virtual ~ProjectSavedMark() = default;
  virtual void setProjectSavedStatus(bool saved) = 0;
};

}  // namespace tavrin
