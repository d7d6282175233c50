#pragma once

#include "core/record/enum_info.h"

namespace tavrin {

// How the main window is placed at start-up: default frame and panes, or those of the last close.
enum class ViewWindowSetupLocationMode { initial, keepPrevious };

template <>
struct EnumInfo<ViewWindowSetupLocationMode> {
  static constexpr std::string_view typeName = "ViewWindowSetupLocationMode";
  static constexpr std::array<EnumEntry<ViewWindowSetupLocationMode>, 2> entries{{
      {ViewWindowSetupLocationMode::initial, "initial", "initial"},
      {ViewWindowSetupLocationMode::keepPrevious, "keepPrevious", "keepPrevious"},
  }};
};

}  // namespace tavrin
