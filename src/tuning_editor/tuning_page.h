#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// The pages of a tuning editor, in tab order. `volume` to `emph` edit one per-mora value each; `style`
// edits the style that the editor's selected-style cell names.
enum class TuningPage { accent, all, volume, speed, pitch, emph, style };

// "TuningPage.accent", "TuningPage.volume", ...
std::string textOf(TuningPage page);

// The key of the page's row in serifTuningSliderSettings ("volume", "speed", "pitch", "emph"); none for
// the pages without a row (accent, all, style).
std::optional<std::string_view> sliderSettingKeyOf(TuningPage page);

}  // namespace tavrin
