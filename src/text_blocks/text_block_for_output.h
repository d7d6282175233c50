#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "text_blocks/tuning_for_output.h"

namespace tavrin {

// One block as the project file stores it: its character key, its text, the stored intermediate
// language of its absolute tuning ("" when it could not be made) and its tuning.
struct TextBlockForOutput {
  std::string character;
  std::string text;
  std::string imkana;
  TuningForOutput tuning;

  TextBlockForOutput withCharacter(std::string value) const {
    auto c = *this;
    c.character = std::move(value);
    return c;
  }
  TextBlockForOutput withText(std::string value) const {
    auto c = *this;
    c.text = std::move(value);
    return c;
  }
  TextBlockForOutput withImkana(std::string value) const {
    auto c = *this;
    c.imkana = std::move(value);
    return c;
  }
  TextBlockForOutput withTuning(TuningForOutput value) const {
    auto c = *this;
    c.tuning = std::move(value);
    return c;
  }

  bool operator==(const TextBlockForOutput&) const = default;

  // {"character", "text", "imkana", "tuning"}, all always present.
  nlohmann::ordered_json toJson() const;
  // "character" and "text" must be texts; "imkana" absent or null gives "", "tuning" absent or null
  // the default tuning. Throws TextBlockFormatError otherwise.
  static TextBlockForOutput fromJson(const nlohmann::ordered_json& json);
};

}  // namespace tavrin
