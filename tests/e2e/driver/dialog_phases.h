#pragma once

#include <QString>

namespace tavrin::e2e {

class WindowUser;

// The walks through the editor's dialogs, each chosen by its TAVRIN_E2E_PHASE:
//   "export-project"  File > Export Project to completion (its result's OK), then again cancelled;
//                     the editor keeps running and closes normally.
//   "dialog-close"    the user dictionary dialog is open while the window is closed.
//   "missing-path"    started with a project path that does not exist: the failure dialog, then a
//                     new project.
//   "notices"         Help > Updates and Notices: the fetch fails (no server here), its failure
//                     text shows, and the header's close button closes the window.
// Returns false when `phase` is none of them. Throws StepFailed when a step does not come about.
bool runDialogPhase(const QString& phase, WindowUser& user);

}  // namespace tavrin::e2e
