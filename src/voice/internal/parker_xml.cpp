#include "voice/internal/parker_xml.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

namespace tavrin::voice_internal {

namespace {

nlohmann::ordered_json elementToJson(const pugi::xml_node& element) {
  bool hasChildElement = false;
  std::string text;
  bool hasText = false;
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() == pugi::node_element) {
      hasChildElement = true;
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
      hasText = true;
    }
  }
  if (hasChildElement) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const pugi::xml_node& child : element.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string name = child.name();
      nlohmann::ordered_json value = elementToJson(child);
      auto it = object.find(name);
      if (it == object.end()) {
        object[name] = std::move(value);
      } else if (it->is_array()) {
        it->push_back(std::move(value));
      } else {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        list.push_back(std::move(*it));
        list.push_back(std::move(value));
        *it = std::move(list);
      }
    }
    return object;
  }
  if (hasText) return text;
  return nullptr;
}

void appendJson(pugi::xml_node parent, const std::string& name, const nlohmann::ordered_json& value) {
  if (value.is_array()) {
    for (const auto& item : value) appendJson(parent, name, item);
    return;
  }
  pugi::xml_node element = parent.append_child(name.c_str());
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) appendJson(element, key, child);
  } else if (value.is_string()) {
    element.text().set(value.get<std::string>().c_str());
  } else if (!value.is_null()) {
    element.text().set(value.dump().c_str());
  }
}

}  // namespace

nlohmann::ordered_json ParkerXml::toJson(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default,
                                                             pugi::encoding_utf8);
  if (!result) throw std::runtime_error(std::string("Not an XML document: ") + result.description());
  const pugi::xml_node root = document.document_element();
  if (!root) throw std::runtime_error("Not an XML document: no root element");
  nlohmann::ordered_json top = nlohmann::ordered_json::object();
  top[root.name()] = elementToJson(root);
  return top;
}

std::string ParkerXml::fromJson(const nlohmann::ordered_json& document) {
  if (!document.is_object() || document.size() != 1 || document.begin().value().is_array()) {
    throw std::runtime_error("An XML document needs exactly one root element");
  }
  pugi::xml_document xml;
  pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  appendJson(xml, document.begin().key(), document.begin().value());
  std::ostringstream out;
  xml.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

long long DecimalText::parse(const std::string& text, std::string_view what) {
  long long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last) {
    throw std::runtime_error(std::string(what) + " is not an integer: " + text);
  }
  return value;
}

}  // namespace tavrin::voice_internal
