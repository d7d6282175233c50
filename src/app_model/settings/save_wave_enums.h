#pragma once

#include "core/record/enum_info.h"

namespace tavrin {

// What a bulk export of all blocks produces.
enum class GeneralExportAllAction { textblock, combine };
// Character encoding of exported text files.
enum class GeneralTextEncoding { utf8, cp932 };
// Whether each export asks for its path or takes it from the naming rule.
enum class GeneralFilePathSelectionMode { dialog, namingRule };

template <>
struct EnumInfo<GeneralExportAllAction> {
  static constexpr std::string_view typeName = "GeneralExportAllAction";
  static constexpr std::array<EnumEntry<GeneralExportAllAction>, 2> entries{{
      {GeneralExportAllAction::textblock, "textblock", "textblock"},
      {GeneralExportAllAction::combine, "combine", "combine"},
  }};
};

template <>
struct EnumInfo<GeneralTextEncoding> {
  static constexpr std::string_view typeName = "GeneralTextEncoding";
  static constexpr std::array<EnumEntry<GeneralTextEncoding>, 2> entries{{
      {GeneralTextEncoding::utf8, "utf8", "UTF-8"},
      {GeneralTextEncoding::cp932, "cp932", "CP932"},
  }};
};

template <>
struct EnumInfo<GeneralFilePathSelectionMode> {
  static constexpr std::string_view typeName = "GeneralFilePathSelectionMode";
  static constexpr std::array<EnumEntry<GeneralFilePathSelectionMode>, 2> entries{{
      {GeneralFilePathSelectionMode::dialog, "dialog", "dialog"},
      {GeneralFilePathSelectionMode::namingRule, "namingRule", "namingRule"},
  }};
};

}  // namespace tavrin
