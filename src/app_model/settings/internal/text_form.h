#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app_model/settings/enum_info.h"

namespace tavrin {

// Builds the text form of a settings record: the class name, then in parentheses each field as
// name, colon and value, separated by commas ("AppSettingsRestriction(accentRestriction: false)").
class TextForm {
 public:
  explicit TextForm(std::string_view typeName);

  TextForm& add(std::string_view name, bool value);
  TextForm& add(std::string_view name, int value);
  TextForm& add(std::string_view name, double value);
  TextForm& add(std::string_view name, const std::optional<double>& value);
  TextForm& add(std::string_view name, const std::string& value);
  TextForm& add(std::string_view name, const std::filesystem::path& value);
  TextForm& add(std::string_view name, const std::vector<std::filesystem::path>& value);

  template <typename E>
  requires std::is_enum_v<E> TextForm& add(std::string_view name, E value) {
    return addText(name, EnumText::text(value));
  }

  template <typename Record>
  requires requires(const Record& r) { r.toString(); }
  TextForm& add(std::string_view name, const Record& value) { return addText(name, value.toString()); }

  std::string str() const { return text_ + ")"; }

  // A real always shows its decimal point ("1.0"), in the shortest form that reads back exactly.
  static std::string realText(double value);

 private:
  TextForm& addText(std::string_view name, std::string_view value);

  std::string text_;
  bool first_ = true;
};

}  // namespace tavrin
