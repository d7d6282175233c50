#pragma once

#include "core/app_error.h"

namespace tavrin {

// A field of a stored or received JSON record that is missing or of the wrong kind. Modules turn it
// into their own error where they read a whole record.
class JsonFieldError : public AppError {
 public:
  using AppError::AppError;
};

}  // namespace tavrin
