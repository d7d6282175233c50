#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tavrin {

// The result of an operation whose failure is an expected outcome (a file that cannot be written):
// success, or failure with a message for the log. It has no conversion to bool on purpose, so a
// success never reads as false.
class Outcome {
 public:
  static Outcome success() { return Outcome(); }
  // `code`: the system's error number behind the failure (errno), 0 when there is none.
  static Outcome failure(std::string message, int code = 0) {
    Outcome outcome;
    outcome.error_ = std::move(message);
    outcome.code_ = code;
    return outcome;
  }

  bool ok() const { return !error_.has_value(); }
  bool failed() const { return error_.has_value(); }
  // The failure's message; empty on success.
  const std::string& error() const {
    static const std::string kNone;
    return error_ ? *error_ : kNone;
  }

  // The system's error number of a failure, 0 when it has none (and on success).
  int code() const { return code_; }

  bool operator==(const Outcome&) const = default;

 private:
  Outcome() = default;
  std::optional<std::string> error_;
  int code_ = 0;
};

}  // namespace tavrin
