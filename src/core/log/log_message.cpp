#include "core/log/log_message.h"

#include <nlohmann/json.hpp>

namespace tavrin {

LogMessage LogMessage::json(const nlohmann::ordered_json& value) {
  LogMessage message;
  // Maps and lists are written indented; anything else by its text form. Invalid UTF-8 is
  // replaced rather than failing the entry.
  if (value.is_object() || value.is_array()) {
    message.text_ = value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  } else if (value.is_string()) {
    message.text_ = value.get<std::string>();
  } else {
    message.text_ = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  return message;
}

LogMessage LogMessage::lazy(std::function<std::string()> produce) {
  LogMessage message;
  message.produce_ = std::move(produce);
  return message;
}

}  // namespace tavrin
