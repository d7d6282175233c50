#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "voice/style_definition.h"

namespace tavrin {

// The list fields of the voice info in their XML-derived JSON form: an object whose one key is the
// element name. Reading: an object under that name is a one-item list, an array one item per entry in
// order, absent or null an empty list. A lone text or number (a list element with a single text child)
// is read as a one-item list where the item can be made from it. Writing always gives an array.
// Reading failures throw std::runtime_error.

struct StyleDefinitionListConverter {
  static constexpr const char* elementName = "StyleDefinition";
  static std::vector<StyleDefinition> fromJson(const nlohmann::ordered_json& json);
  static nlohmann::ordered_json toJson(const std::vector<StyleDefinition>& list);
};

struct StringListConverter {
  static constexpr const char* elementName = "string";
  static std::vector<std::string> fromJson(const nlohmann::ordered_json& json);
  static nlohmann::ordered_json toJson(const std::vector<std::string>& list);
};

struct IntListConverter {
  static constexpr const char* elementName = "int";
  static std::vector<long long> fromJson(const nlohmann::ordered_json& json);
  static nlohmann::ordered_json toJson(const std::vector<long long>& list);
};

}  // namespace tavrin
