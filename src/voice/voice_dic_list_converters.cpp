#include "voice/voice_dic_list_converters.h"

#include <stdexcept>

#include "voice/internal/parker_xml.h"

namespace tavrin {

namespace {

// The entries under the element name, in order.
std::vector<nlohmann::ordered_json> entries(const nlohmann::ordered_json& json, const char* elementName) {
  if (!json.is_object()) {
    throw std::runtime_error(std::string("A list of ") + elementName + " must be an object");
  }
  const auto it = json.find(elementName);
  if (it == json.end() || it->is_null()) return {};
  if (it->is_array()) return std::vector<nlohmann::ordered_json>(it->begin(), it->end());
  return {*it};
}

template <class Item, class Convert>
nlohmann::ordered_json listToJson(const char* elementName, const std::vector<Item>& list, Convert convert) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const Item& item : list) array.push_back(convert(item));
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json[elementName] = std::move(array);
  return json;
}

}  // namespace

std::vector<StyleDefinition> StyleDefinitionListConverter::fromJson(const nlohmann::ordered_json& json) {
  std::vector<StyleDefinition> list;
  for (const auto& entry : entries(json, elementName)) list.push_back(StyleDefinition::fromJson(entry));
  return list;
}

nlohmann::ordered_json StyleDefinitionListConverter::toJson(const std::vector<StyleDefinition>& list) {
  return listToJson(elementName, list, [](const StyleDefinition& style) { return style.toJson(); });
}

std::vector<std::string> StringListConverter::fromJson(const nlohmann::ordered_json& json) {
  std::vector<std::string> list;
  for (const auto& entry : entries(json, elementName)) {
    list.push_back(entry.is_string() ? entry.get<std::string>() : entry.dump());
  }
  return list;
}

nlohmann::ordered_json StringListConverter::toJson(const std::vector<std::string>& list) {
  return listToJson(elementName, list, [](const std::string& text) { return nlohmann::ordered_json(text); });
}

std::vector<long long> IntListConverter::fromJson(const nlohmann::ordered_json& json) {
  std::vector<long long> list;
  for (const auto& entry : entries(json, elementName)) {
    if (!entry.is_string()) throw std::runtime_error("An int of a list must be a decimal text");
    list.push_back(voice_internal::DecimalText::parse(entry.get<std::string>(), elementName));
  }
  return list;
}

nlohmann::ordered_json IntListConverter::toJson(const std::vector<long long>& list) {
  return listToJson(elementName, list, [](long long value) { return nlohmann::ordered_json(std::to_string(value)); });
}

}  // namespace tavrin
