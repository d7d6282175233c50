#pragma once

namespace tavrin::e2e {

class WindowUser;

// "accent": types a line, exports its speech with labels into "before/", changes the accent of one
// mora on the tuning pane's accent page by a mouse click, exports again into "after/" and closes.
// Reports "e2e accent mora <index in the sentence> <rise|fall>", the sentence's mora count ("e2e
// accent morae <count>") and the patterns before and after.
void accentPhase(WindowUser& user);

}  // namespace tavrin::e2e
