#pragma once

#include <optional>
#include <string>

namespace tavrin {

// Where the host says the current user's standard folders are. Either may be unknown.
// UI thread only.
class PathService {
 public:
  virtual ~PathService() = default;

  virtual std::optional<std::string> applicationSupportDirectory() const = 0;
  virtual std::optional<std::string> documentsDirectory() const = 0;
};

}  // namespace tavrin
