#pragma once

#include <QStringList>

#include "platform/host/host_drop_target.h"
#include "platform/host/host_error_hook.h"
#include "platform/host/host_file_dialogs.h"
#include "platform/host/host_folders.h"
#include "platform/host/host_keyboard_state.h"
#include "platform/host/host_screens.h"
#include "platform/host/host_url_launcher.h"
#include "platform/host/host_window.h"

class QWidget;

namespace tavrin {

// What the host program hands the App at its entry. The host owns every object here and keeps it
// for the whole run; the App keeps references. UI thread only.
struct HostServices {
  // The command line after the program name.
  QStringList arguments;
  // The main window's content area, where the App puts its screens.
  QWidget* view = nullptr;
  HostWindow& window;
  HostFileDialogs& fileDialogs;
  HostFolders& folders;
  HostScreens& screens;
  HostUrlLauncher& urlLauncher;
  HostDropTarget& dropTarget;
  HostKeyboardState& keyboardState;
  HostErrorHook& errorHook;
};

// The one function libApp.so exports. It returns once the App has started, true when the host is
// to run its event loop; false only when the App could not even set up its error handling, after
// saying why on the console.
using AppEntryFunction = bool (*)(HostServices* host);
inline constexpr const char* kAppEntrySymbol = "tavrinAppMain";

}  // namespace tavrin
