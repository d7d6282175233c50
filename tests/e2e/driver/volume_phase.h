#pragma once

namespace tavrin::e2e {

class WindowUser;

// "volume": types a line, exports its speech with labels into "before/", then on the tuning pane's
// volume page drags the pointer from the top of the second phrase's bar to the middle height of the
// third's (the second phrase at the highest volume, the third back at the line's level), exports
// again into "after/", saves and closes. Reports the raised phrase's morae as "e2e volume raised
// <first mora in the sentence> <count>", the first phrase's as "e2e volume kept <first> <count>".
void volumePhase(WindowUser& user);

}  // namespace tavrin::e2e
