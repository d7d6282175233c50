#include "core/tuning/internal/record_support.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/tuning/tuning_error.h"

namespace tavrin::tuning_detail {

std::string formatReal(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

const nlohmann::ordered_json& requireObject(const nlohmann::ordered_json& json, std::string_view what) {
  if (!json.is_object()) throw TuningJsonError(std::string(what) + " must be a JSON object");
  return json;
}

std::optional<double> optionalReal(const nlohmann::ordered_json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_number()) throw TuningJsonError(std::string("\"") + key + "\" must be a number");
  return it->get<double>();
}

const nlohmann::ordered_json& requireArray(const nlohmann::ordered_json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) throw TuningJsonError(std::string("\"") + key + "\" is required");
  if (!it->is_array()) throw TuningJsonError(std::string("\"") + key + "\" must be an array");
  return *it;
}

std::string requireText(const nlohmann::ordered_json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) throw TuningJsonError(std::string("\"") + key + "\" is required");
  if (!it->is_string()) throw TuningJsonError(std::string("\"") + key + "\" must be a text");
  return it->get<std::string>();
}

}  // namespace tavrin::tuning_detail
