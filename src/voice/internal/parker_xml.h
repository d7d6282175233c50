#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tavrin::voice_internal {

// XML text to JSON and back by the Parker convention, as the voice info file needs it: the root element
// is the one key of the top object; an element with text becomes that text, one with child elements an
// object keyed by the children's names (repeated names become an array in document order), an empty
// element null. Attributes and white space between tags are dropped.
//
// Kept here until the core converters offer the same conversion; nothing outside src/voice uses it.
struct ParkerXml {
  // Throws std::runtime_error for text that is not XML or has no root element.
  static nlohmann::ordered_json toJson(std::string_view xml);

  // The inverse for documents of that shape: the top object must hold exactly one key (the root);
  // arrays become repeated elements, null an empty element, texts and numbers element text.
  static std::string fromJson(const nlohmann::ordered_json& document);
};

// Decimal texts of integers, as the info file stores them.
struct DecimalText {
  // An optional minus sign and digits only; anything else (a decimal point, spaces, an empty text,
  // a value out of range) throws std::runtime_error naming `what`.
  static long long parse(const std::string& text, std::string_view what);
};

}  // namespace tavrin::voice_internal
