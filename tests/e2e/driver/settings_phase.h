#pragma once

namespace tavrin::e2e {

class WindowUser;

// "settings-export": types a line, chooses "WAVE 22050Hz 16bit" in Tool > アプリケーション設定 with
// the mouse and keys and confirms with OK, then exports the block by the naming rule into
// TAVRIN_E2E_EXPORT, saves the project and closes. Throws StepFailed when a step does not come about.
void settingsExportPhase(WindowUser& user);

}  // namespace tavrin::e2e
