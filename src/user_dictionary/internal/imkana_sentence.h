#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// Reading of the one intermediate-language sentence that a phrase or symbol-pause entry stores.
struct ImkanaSentence {
  // The message used by the intermediate-language reader for a malformed sentence.
  static constexpr const char* kBadSentence = "言語解析結果が間違っています。";

  // Why the sentence object cannot be read as a sentence ("bos"/"eos" missing or unknown, "timeline",
  // "accents" or "controls" not lists of objects), or nothing when it can.
  static std::optional<std::string> problem(const nlohmann::ordered_json& sentence);

  // The sentence-end silence in milliseconds: the "SILENCE" (else "Pau") tags of the control at the last
  // timeline position; 0 when there is none. Throws std::runtime_error for malformed silence tags.
  static int eosMsec(const nlohmann::ordered_json& sentence);

  // The sentence without the accent phrases whose part of the timeline holds no mora. The removed phrase's
  // other timeline elements then belong to the phrase before it, as the reader would take them.
  static nlohmann::ordered_json withoutEmptyAccents(nlohmann::ordered_json sentence);
};

}  // namespace tavrin
