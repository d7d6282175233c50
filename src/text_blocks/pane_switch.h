#pragma once

namespace tavrin {

// The enabling of the main window's panes as block-select mode changes it: while the mode is on,
// only the text pane takes input. The main editor's pane enabling serves it. UI thread only.
class PaneSwitch {
 public:
  virtual ~PaneSwitch() = default;
  // Menu bar, app bar, character list, tuning pane and illustration off; the text pane stays on.
  virtual void switchOffAllButTextEditor() = 0;
  virtual void switchOnAllPanes() = 0;
};

}  // namespace tavrin
