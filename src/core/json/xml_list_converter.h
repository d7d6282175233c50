#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace tavrin {

// Between a list of items and the JSON that an XML list element becomes by the Parker
// convention: {"<element name>": item} for one item, {"<element name>": [items]} for several.
template <typename T>
class XmlListConverter {
 public:
  using FromJson = std::function<T(const nlohmann::ordered_json&)>;
  using ToJson = std::function<nlohmann::ordered_json(const T&)>;

  XmlListConverter(std::string elementName, FromJson itemFromJson, ToJson itemToJson)
      : elementName_(std::move(elementName)),
        itemFromJson_(std::move(itemFromJson)),
        itemToJson_(std::move(itemToJson)) {}

  const std::string& elementName() const { return elementName_; }

  // An array gives one item per entry; an object or a lone value (a single child with text)
  // gives one item; an absent or null value, or a list element that is not an object, gives none.
  std::vector<T> fromJson(const nlohmann::ordered_json& listElement) const {
    std::vector<T> items;
    if (!listElement.is_object()) return items;
    auto it = listElement.find(elementName_);
    if (it == listElement.end() || it->is_null()) return items;
    if (it->is_array()) {
      for (const auto& entry : *it) items.push_back(itemFromJson_(entry));
    } else {
      items.push_back(itemFromJson_(*it));
    }
    return items;
  }

  nlohmann::ordered_json toJson(const std::vector<T>& items) const {
    auto array = nlohmann::ordered_json::array();
    for (const auto& item : items) array.push_back(itemToJson_(item));
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json[elementName_] = std::move(array);
    return json;
  }

 private:
  std::string elementName_;
  FromJson itemFromJson_;
  ToJson itemToJson_;
};

// The list converter of texts (element "string").
class StringXmlListConverter : public XmlListConverter<std::string> {
 public:
  StringXmlListConverter();
};

// The list converter of integers written as texts (element "int").
class IntXmlListConverter : public XmlListConverter<std::int64_t> {
 public:
  IntXmlListConverter();
};

}  // namespace tavrin
