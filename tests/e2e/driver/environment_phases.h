#pragma once

#include <QString>

namespace tavrin::e2e {

class WindowUser;

// The walks through the environment files, each chosen by its TAVRIN_E2E_PHASE:
//   "environment-export"  File > Export Settings File with every box as it is, saved as
//                         TAVRIN_E2E_EXPORT/environment.zip through the save panel; its result's OK.
//   "environment-import"  File > Import Settings File of that zip, chosen with the browse button;
//                         the confirmation's OK, then the result's OK.
// Both close the editor afterwards. Returns false when `phase` is neither. Throws StepFailed when a
// step does not come about.
bool runEnvironmentPhase(const QString& phase, WindowUser& user);

}  // namespace tavrin::e2e
