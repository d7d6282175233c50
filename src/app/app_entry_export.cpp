#include "main_window/view/app_start.h"
#include "platform/host/host_services.h"

// The host finds this by name (tavrin::kAppEntrySymbol) and calls it once, on the UI thread,
// after making the application, the hidden main window and the host services.
extern "C" __attribute__((visibility("default"))) bool tavrinAppMain(tavrin::HostServices* host) {
  return host != nullptr && tavrin::AppStart::start(*host);
}
