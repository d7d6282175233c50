#include "core/json/xml_to_json_converter.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/app_error.h"
#include "core/json/bounded_json.h"

namespace tavrin {

namespace {

// Deeper elements are refused: the conversion, and everything that later walks the tree it makes,
// recurses once per level.
constexpr std::size_t kMaxDepth = BoundedJson::maxDepth;

nlohmann::ordered_json convert(const pugi::xml_node& element, std::size_t depth) {
  if (depth > kMaxDepth)
    throw ArgumentError("Invalid XML: nested deeper than " + std::to_string(kMaxDepth) + " levels");
  bool hasChildElements = false;
  for (const auto& child : element.children()) {
    if (child.type() == pugi::node_element) {
      hasChildElements = true;
      break;
    }
  }
  if (hasChildElements) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& child : element.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string name = child.name();
      auto value = convert(child, depth + 1);
      auto it = object.find(name);
      if (it == object.end()) {
        object[name] = std::move(value);
      } else if (it->is_array()) {
        // An element's own value is never an array, so an array means the name repeats.
        it->push_back(std::move(value));
      } else {
        *it = nlohmann::ordered_json::array({std::move(*it), std::move(value)});
      }
    }
    return object;
  }
  std::string text;
  bool hasText = false;
  for (const auto& child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
      hasText = true;
    }
  }
  if (!hasText) return nullptr;
  return text;
}

}  // namespace

nlohmann::ordered_json XmlToJsonConverter::toJson(const std::string& xml) {
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw ArgumentError(std::string("Invalid XML: ") + result.description());
  const auto root = document.document_element();
  if (!root) throw ArgumentError("Invalid XML: no root element");
  auto json = nlohmann::ordered_json::object();
  json[root.name()] = convert(root, 1);
  return json;
}

std::string XmlToJsonConverter::toJsonWithStr(const std::string& xml) {
  return toJson(xml).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tavrin
