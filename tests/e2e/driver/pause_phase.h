#pragma once

namespace tavrin::e2e {

class WindowUser;

// TAVRIN_E2E_PHASE "pause": in a new project, types one line, plays it, then lengthens the pause
// after its first phrase through the tuning pane (right-click on the pause column, "任意長ポーズ",
// the length typed into "ポーズ長編集" and Enter) and plays it again. Reports where each playing lies
// in the device's capture as "e2e played NAME FROM TO" (byte offsets), and the pause as the tuning
// pane names it afterwards as "e2e pause 任意長ポーズ 3000 ms".
void pausePhase(WindowUser& user);

}  // namespace tavrin::e2e
