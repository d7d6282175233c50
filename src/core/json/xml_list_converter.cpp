#include "core/json/xml_list_converter.h"

#include <nlohmann/json.hpp>

#include "core/app_error.h"
#include "core/json/int_to_str_converter.h"

namespace tavrin {

namespace {

std::string xmlItemText(const nlohmann::ordered_json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};  // an empty element
  throw ArgumentError("A list item must be a text");
}

}  // namespace

StringXmlListConverter::StringXmlListConverter()
    : XmlListConverter<std::string>("string", xmlItemText,
                                    [](const std::string& item) { return nlohmann::ordered_json(item); }) {}

IntXmlListConverter::IntXmlListConverter()
    : XmlListConverter<std::int64_t>(
          "int",
          [](const nlohmann::ordered_json& value) -> std::int64_t {
            if (value.is_number_integer()) return value.get<std::int64_t>();
            return IntToStrConverter::fromJson(xmlItemText(value));
          },
          [](const std::int64_t& item) { return nlohmann::ordered_json(IntToStrConverter::toJson(item)); }) {}

}  // namespace tavrin
