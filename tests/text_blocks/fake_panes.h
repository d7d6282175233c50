#pragma once

#include "text_blocks/pane_switch.h"

namespace tavrin::test {

// Records whether the panes other than the text editor are on.
class FakePanes : public PaneSwitch {
 public:
  void switchOffAllButTextEditor() override { othersEnabled = false; }
  void switchOnAllPanes() override { othersEnabled = true; }
  bool othersEnabled = true;
};

}  // namespace tavrin::test
