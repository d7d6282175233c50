#pragma once

namespace tavrin::e2e {

class WindowUser;

// TAVRIN_E2E_PHASE "pause": in a new project, types one line, plays it, then lengthens the pause
// after its first phrase through the tuning pane (right-click on the pause column, "任意長ポーズ",
// the length typed into "ポーズ長編集" and Enter), plays it again, saves and closes. Keeps what the
// device captured of each playing beside the capture as CAPTURE.NAME and reports it as
// "e2e played NAME PATH"; reports the pause as the tuning pane names it afterwards as
// "e2e pause 任意長ポーズ 3000 ms", and that the block's field was read-only under the dialog and
// took text again after it.
void pausePhase(WindowUser& user);

}  // namespace tavrin::e2e
