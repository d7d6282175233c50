#pragma once

#include <QUrl>

namespace tavrin {

// Opens web addresses in the user's browser. UI thread only.
class HostUrlLauncher {
 public:
  virtual ~HostUrlLauncher() = default;

  // False when the address is refused (anything but http and https) or nothing could open it.
  virtual bool openUrl(const QUrl& url) = 0;
};

}  // namespace tavrin
