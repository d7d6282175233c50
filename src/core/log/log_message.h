#pragma once

#include <QString>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tavrin {

// What a log entry says: a text, a JSON map or list (written indented by two spaces), or a
// function whose result is logged (called only when the entry passes the filter).
class LogMessage {
 public:
  LogMessage(std::string text) : text_(std::move(text)) {}        // NOLINT: implicit on purpose
  LogMessage(const char* text) : text_(text) {}                   // NOLINT
  LogMessage(const QString& text) : text_(text.toStdString()) {}  // NOLINT

  static LogMessage json(const nlohmann::ordered_json& value);
  static LogMessage lazy(std::function<std::string()> produce);

  std::string text() const { return produce_ ? produce_() : text_; }

 private:
  LogMessage() = default;

  std::string text_;
  std::function<std::string()> produce_;
};

}  // namespace tavrin
