#pragma once

#include <QString>
#include <optional>

namespace tavrin {

// The current user's standard folders as the host knows them; nothing when the host has none.
// The application-support and documents folders exist when they are returned. UI thread only.
class HostFolders {
 public:
  virtual ~HostFolders() = default;

  virtual std::optional<QString> applicationSupport() const = 0;
  virtual std::optional<QString> documents() const = 0;
  virtual std::optional<QString> temporary() const = 0;
};

}  // namespace tavrin
