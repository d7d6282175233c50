#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tavrin {

// XML to JSON by the Parker convention: the root element becomes the one key of the top object;
// an element with text becomes that text, one with child elements an object keyed by their
// names (children of the same name become an array in document order), an empty element null.
// Attributes and the white space between tags are dropped.
class XmlToJsonConverter {
 public:
  // Fails with an ArgumentError when the text is not XML.
  static std::string toJsonWithStr(const std::string& xml);
  static nlohmann::ordered_json toJson(const std::string& xml);
};

}  // namespace tavrin
