#pragma once

#include "core/record/enum_info.h"

namespace tavrin {

// Stored and carried along; nothing in the editor reads or changes it.
enum class GeneralLanguage { ja };
// Stored and carried along; nothing in the editor reads or changes it.
enum class GeneralTheme { none };
// Stored and carried along; the log's own level does not follow it.
enum class GeneralLogLevel { none, error, warning, info, debug };
enum class GeneralPlayMethod { streaming, waitCompletion };
// The index (low 0, high 1, any 2) is what playback hands to the player.
enum class GeneralLatencyMode { low, high, any };

template <>
struct EnumInfo<GeneralLanguage> {
  static constexpr std::string_view typeName = "GeneralLanguage";
  static constexpr std::array<EnumEntry<GeneralLanguage>, 1> entries{{{GeneralLanguage::ja, "ja", "ja_JP"}}};
};

template <>
struct EnumInfo<GeneralTheme> {
  static constexpr std::string_view typeName = "GeneralTheme";
  static constexpr std::array<EnumEntry<GeneralTheme>, 1> entries{{{GeneralTheme::none, "none", "default"}}};
};

template <>
struct EnumInfo<GeneralLogLevel> {
  static constexpr std::string_view typeName = "GeneralLogLevel";
  static constexpr std::array<EnumEntry<GeneralLogLevel>, 5> entries{{
      {GeneralLogLevel::none, "none", "none"},
      {GeneralLogLevel::error, "error", "error"},
      {GeneralLogLevel::warning, "warning", "warning"},
      {GeneralLogLevel::info, "info", "info"},
      {GeneralLogLevel::debug, "debug", "debug"},
  }};
};

template <>
struct EnumInfo<GeneralPlayMethod> {
  static constexpr std::string_view typeName = "GeneralPlayMethod";
  static constexpr std::array<EnumEntry<GeneralPlayMethod>, 2> entries{{
      {GeneralPlayMethod::streaming, "streaming", "streaming"},
      {GeneralPlayMethod::waitCompletion, "waitCompletion", "wait_completion"},
  }};
};

template <>
struct EnumInfo<GeneralLatencyMode> {
  static constexpr std::string_view typeName = "GeneralLatencyMode";
  static constexpr std::array<EnumEntry<GeneralLatencyMode>, 3> entries{{
      {GeneralLatencyMode::low, "low", "low"},
      {GeneralLatencyMode::high, "high", "high"},
      {GeneralLatencyMode::any, "any", "any"},
  }};
};

}  // namespace tavrin
