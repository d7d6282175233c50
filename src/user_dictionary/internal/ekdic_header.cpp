#include "user_dictionary/internal/ekdic_header.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "core/json/bounded_json.h"

namespace tavrin {

bool EkdicHeader::readCompatibility(const std::string& text, int* compatibility) {
  const auto header = BoundedJson::parseOrDiscarded(text);
  if (!header.is_object()) return false;
  const auto metadata = header.find("metadata");
  if (metadata == header.end() || metadata->is_null()) return true;
  if (!metadata->is_object()) return false;
  const auto editor = metadata->find("vaxoeditor");
  if (editor == metadata->end() || editor->is_null()) return true;
  if (!editor->is_object()) return false;
  const auto number = editor->find("compatibility");
  if (number == editor->end() || number->is_null()) {
    *compatibility = 1;
    return true;
  }
  if (!number->is_number_integer()) return false;
  if (number->is_number_unsigned()) {
    if (number->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
  } else {
    const auto value = number->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  }
  *compatibility = number->get<int>();
  return true;
}

bool EkdicHeader::isExactlyHeader(const std::string& text) {
  const auto header = BoundedJson::parseOrDiscarded(text);
  if (!header.is_object()) return false;
  for (const auto& [key, value] : header.items()) {
    if (key != "contentType" && key != "version" && key != "metadata") return false;
  }
  const auto type = header.find("contentType");
  if (type == header.end() || *type != "ekdic") return false;
  int compatibility = 1;
  return readCompatibility(text, &compatibility);
}

}  // namespace tavrin
