#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/tuning/immutable_list.h"
#include "core/tuning/insertion_ordered_map.h"

// Helpers shared by the tuning records: hashing consistent with their equality and their text form
// for logs. Stored JSON is read with core/json/json_field.h.
namespace tavrin::tuning_detail {

inline void hashCombine(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

inline std::size_t hashOf(double value) { return std::hash<double>{}(value); }
inline std::size_t hashOf(int value) { return std::hash<int>{}(value); }
inline std::size_t hashOf(const std::string& value) { return std::hash<std::string>{}(value); }
inline std::size_t hashOf(const std::optional<double>& value) { return value ? hashOf(*value) : std::size_t{0x51ed27}; }
template <class T>
std::size_t hashOf(const T& record) requires requires {
  record.hash();
}
{ return record.hash(); }

template <class T>
std::size_t hashOf(const ImmutableList<T>& list) {
  std::size_t seed = list.size();
  for (const auto& item : list) hashCombine(seed, hashOf(item));
  return seed;
}

// Independent of key order, as the map's equality is.
template <class V>
std::size_t hashOf(const InsertionOrderedMap<V>& map) {
  std::size_t sum = map.size();
  for (const auto& [key, value] : map) {
    std::size_t entry = hashOf(key);
    hashCombine(entry, hashOf(value));
    sum += entry;
  }
  return sum;
}

// Shortest text that reads back to the same double, with ".0" on whole numbers ("1.0", "0.1").
std::string formatReal(double value);
inline std::string textOf(double value) { return formatReal(value); }
inline std::string textOf(int value) { return std::to_string(value); }
inline std::string textOf(const std::string& value) { return value; }
inline std::string textOf(const std::optional<double>& value) { return value ? formatReal(*value) : "null"; }
template <class T>
std::string textOf(const T& record) requires requires {
  record.toString();
}
{ return record.toString(); }
template <class T>
std::string textOf(const ImmutableList<T>& list) {
  std::string text = "[";
  bool first = true;
  for (const auto& item : list) {
    if (!first) text += ", ";
    first = false;
    text += textOf(item);
  }
  return text + "]";
}
template <class V>
std::string textOf(const InsertionOrderedMap<V>& map) {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : map) {
    if (!first) text += ", ";
    first = false;
    text += key + ": " + textOf(value);
  }
  return text + "}";
}

}  // namespace tavrin::tuning_detail
