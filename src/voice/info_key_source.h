#pragma once

#include <optional>
#include <string>

namespace tavrin {

// Where the password of the voices' info files comes from. The password is a setting of the
// installation, never a text written into the program.
class InfoKeySource {
 public:
  virtual ~InfoKeySource() = default;
  // The password text (UTF-8), or nothing when it cannot be obtained.
  virtual std::optional<std::string> password() const = 0;
};

}  // namespace tavrin
