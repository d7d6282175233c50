#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavrin::voice_internal {

// The inverse of the Parker-convention XML-to-JSON conversion, for documents of the shape the voice
// info file has: the top object holds exactly one key (the root element); objects become child
// elements, arrays repeated elements, null an empty element, texts and numbers element text.
struct JsonToXml {
  // Throws std::runtime_error when the top object does not hold exactly one non-array root.
  static std::string toXml(const nlohmann::ordered_json& document);
};

}  // namespace tavrin::voice_internal
