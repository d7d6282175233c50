#pragma once

namespace tavrin::e2e {

class WindowUser;

// TAVRIN_E2E_PHASE "correct": in a new project, types a line into the first block and corrects it
// with the keys a user corrects with (Backspace at the end and in the middle, typing over a
// selection, Ctrl+X and Ctrl+V, Delete), saves with Ctrl+S and closes. Reports each text the field
// shows after a correction as "e2e corrected NAME<TAB>TEXT", what Ctrl+X put on the clipboard as
// "e2e clipboard TEXT", and the saved texts as "e2e saved TEXT".
void correctTextPhase(WindowUser& user);

}  // namespace tavrin::e2e
