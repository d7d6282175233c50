#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavrin::test {

// A SAX handler that writes down every event it is handed, so that two parsers can be compared
// event for event. Floats are kept by their bits (so -0.0 differs from 0.0); a parse error is an
// event too and stops the parse.
class JsonSaxRecorder {
 public:
  using Json = nlohmann::ordered_json;

  bool null() { return add("null"); }
  bool boolean(bool value) { return add(value ? "true" : "false"); }
  bool number_integer(Json::number_integer_t value) { return add("int " + std::to_string(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return add("unsigned " + std::to_string(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) {
    return add("float " + std::to_string(std::bit_cast<std::uint64_t>(value)));
  }
  bool string(Json::string_t& value) { return add("string " + value); }
  bool binary(Json::binary_t&) { return add("binary"); }
  bool start_object(std::size_t size) { return add("{ " + std::to_string(size)); }
  bool end_object() { return add("}"); }
  bool start_array(std::size_t size) { return add("[ " + std::to_string(size)); }
  bool end_array() { return add("]"); }
  bool key(Json::string_t& name) { return add("key " + name); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    add("error");
    return false;
  }

  std::vector<std::string> events;

 private:
  bool add(std::string event) {
    events.push_back(std::move(event));
    return true;
  }
};

}  // namespace tavrin::test
