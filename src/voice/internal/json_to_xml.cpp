#include "voice/internal/json_to_xml.h"

#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace tavrin::voice_internal {

namespace {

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

std::string JsonToXml::toXml(const nlohmann::ordered_json& document) {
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

}  // namespace tavrin::voice_internal
