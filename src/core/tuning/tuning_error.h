#pragma once

#include <stdexcept>
#include <string>

#include "core/app_error.h"

namespace tavrin {

// A refused tuning operation (a merge that does not fit, a reading that cannot be used, an index that
// names no sentence, clashing style names). The message is the text shown or logged by the caller.
class TuningError : public std::invalid_argument {
 public:
  explicit TuningError(const std::string& message) : std::invalid_argument(message) {}
};

// A stored tuning JSON value of the wrong kind, or a required key that is absent. Reading fails whole.
class TuningJsonError : public AppError {
 public:
  using AppError::AppError;
};

}  // namespace tavrin
