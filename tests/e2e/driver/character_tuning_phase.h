#pragma once

#include <QString>

namespace tavrin::e2e {

class WindowUser;

// "character-speed": a block is typed and played; its character's tuning panel is opened from the
// character list, the speed typed into its field and saved with "保存"; the block is played again.
// Reports "e2e character <name>" and, for each play, "e2e played <label> <file>" with a copy of what
// the audio device played. Returns false for any other phase; throws StepFailed when a step does not
// come about.
bool runCharacterTuningPhase(const QString& phase, WindowUser& user);

}  // namespace tavrin::e2e
