#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tuning/external_audio.h"
#include "core/tuning/pause.h"

namespace tavrin {

// One control of a sentence: the tags that stand at a place of its timeline.
struct ImKanaControl {
  int position = 0;
  std::vector<std::string> tags;
};

// What the tags of controls mean for pauses, silences and insertions, as both intermediate-language
// readers (the JSON tree and the direct one) take them.
namespace ImKanaControlFunc {

// A tag that names a silence: "SILENCE" or "Pau" anywhere in it.
bool isSilenceTag(std::string_view tag);

// The silence the tags of the control chosen for a place give: the silence tags from the first on,
// added up until another tag follows them; nothing without a silence tag. Throws ImKanaError for a
// silence tag without a readable "msec=".
std::optional<int> silenceOf(const std::vector<std::string>& tags);

// A pause element of the timeline with the tags at its place: the first silence tag's "msec=" makes it
// an end pause ("eos") or one of any length; otherwise the symbol gives its type, with no length.
// Throws TuningError for an unknown symbol.
Pause pauseOf(const std::string& symbol, const std::vector<std::string>& tags);

// A phrase's pause once the silence at the place after the phrase is added: a pause of any length
// grows by it (to at most two minutes), any other pause becomes one of that length.
Pause withFollowingSilence(const Pause& pause, std::optional<int> followingMsec);

// The insertions ("AUDIO key=" tags) of a sentence's controls, in their order. An insertion's place
// counts the silence-bearing controls before it, as the writer places it.
std::vector<ExternalAudio> externalAudioOf(const std::vector<ImKanaControl>& controls);

}  // namespace ImKanaControlFunc

}  // namespace tavrin
