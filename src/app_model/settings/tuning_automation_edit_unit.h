#pragma once

#include "core/record/enum_info.h"

namespace tavrin {

enum class TuningAutomationEditUnit { accentPhrase, mora };

template <>
struct EnumInfo<TuningAutomationEditUnit> {
  static constexpr std::string_view typeName = "TuningAutomationEditUnit";
  static constexpr std::array<EnumEntry<TuningAutomationEditUnit>, 2> entries{{
      {TuningAutomationEditUnit::accentPhrase, "accentPhrase", "accent_phrase"},
      {TuningAutomationEditUnit::mora, "mora", "mora"},
  }};
};

}  // namespace tavrin
