#pragma once

#include <stdexcept>

namespace tavrin {

// A value of the wrong JSON type somewhere in the settings tree: the whole file counts as unreadable.
class AppSettingsFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tavrin
