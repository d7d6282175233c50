#include "user_dictionary/internal/ekdic_header.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace tavrin {

bool EkdicHeader::readCompatibility(const std::string& text, int* compatibility) {
  const auto header = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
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

}  // namespace tavrin
