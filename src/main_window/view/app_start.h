#pragma once

namespace tavrin {

struct HostServices;

// Builds the App's start-up from the host's services and runs the program entry: localised texts,
// theme, error funnel with its fatal-error dialogs, log, window, application frame.
namespace AppStart {

// True once the App runs; false only when even the error handling could not be set up.
bool start(HostServices& host);

}  // namespace AppStart

}  // namespace tavrin
