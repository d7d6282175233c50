#pragma once

#include "core/app_error.h"

namespace tavrin {

// A value of the wrong JSON type somewhere in the settings tree: the whole file counts as unreadable.
class AppSettingsFormatError : public AppError {
 public:
  using AppError::AppError;
};

}  // namespace tavrin
