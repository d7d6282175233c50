#include "app_model/settings/internal/text_form.h"

#include <charconv>
#include <cmath>

namespace tavrin {

TextForm::TextForm(std::string_view typeName) : text_(typeName) { text_ += '('; }

TextForm& TextForm::addText(std::string_view name, std::string_view value) {
  if (!first_) text_ += ", ";
  first_ = false;
  text_ += name;
  text_ += ": ";
  text_ += value;
  return *this;
}

TextForm& TextForm::add(std::string_view name, bool value) { return addText(name, value ? "true" : "false"); }

TextForm& TextForm::add(std::string_view name, int value) { return addText(name, std::to_string(value)); }

TextForm& TextForm::add(std::string_view name, double value) { return addText(name, realText(value)); }

TextForm& TextForm::add(std::string_view name, const std::optional<double>& value) {
  return addText(name, value ? realText(*value) : std::string("null"));
}

TextForm& TextForm::add(std::string_view name, const std::string& value) { return addText(name, value); }

TextForm& TextForm::add(std::string_view name, const std::filesystem::path& value) {
  return addText(name, value.string());
}

TextForm& TextForm::add(std::string_view name, const std::vector<std::filesystem::path>& value) {
  std::string list = "[";
  for (size_t i = 0; i < value.size(); ++i) {
    if (i > 0) list += ", ";
    list += value[i].string();
  }
  list += "]";
  return addText(name, list);
}

std::string TextForm::realText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace tavrin
