#pragma once

namespace tavrin {

// What the character pane shows under its menu. The pane itself only ever switches between `summary`
// and `tuning`; the two plain forms are shown when set.
enum class CharacterTuningDisplayStatus {
  list,       // the full character list alone
  smallList,  // the narrow icon column alone
  summary,    // the full list with the summary card of the selected character
  tuning,     // the narrow icon column with the tuning panel
};

}  // namespace tavrin
