#pragma once

#include <climits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace tavrin {

// Reading the worker records: a missing or null key gives the field's default; a value of
// another type throws nlohmann::json::exception (type_error), as does a non-object.
struct JsonField {
  template <typename T>
  static T valueOr(const nlohmann::ordered_json& json, const char* key, T fallback) {
    if (!json.is_object()) {
      throw nlohmann::json::type_error::create(302, std::string("expected an object, got ") + json.type_name(), &json);
    }
    auto found = json.find(key);
    if (found == json.end() || found->is_null()) return fallback;
    if constexpr (std::is_same_v<T, int>) {
      // A real number or an out-of-range integer is not a valid int field.
      if (!found->is_number_integer()) {
        throw nlohmann::json::type_error::create(302, std::string(key) + " must be an integer", &json);
      }
      const auto wide = found->template get<long long>();
      if (wide < INT_MIN || wide > INT_MAX) {
        throw nlohmann::json::type_error::create(302, std::string(key) + " is out of range", &json);
      }
      return static_cast<int>(wide);
    } else {
      return found->template get<T>();
    }
  }
};

}  // namespace tavrin
