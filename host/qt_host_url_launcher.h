#pragma once

#include <functional>

#include "platform/host/host_url_launcher.h"

namespace tavrin {

// Opens web addresses with QDesktopServices. Only http and https are passed on: any other scheme
// (file, a custom handler) could open or run something on this machine.
class QtHostUrlLauncher : public HostUrlLauncher {
 public:
  using Opener = std::function<bool(const QUrl&)>;

  QtHostUrlLauncher();
  explicit QtHostUrlLauncher(Opener opener) : opener_(std::move(opener)) {}

  bool openUrl(const QUrl& url) override;

  static bool isWebAddress(const QUrl& url);

 private:
  Opener opener_;
};

}  // namespace tavrin
