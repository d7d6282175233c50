// tavrin2: the host program. Owns the QApplication and the main window, lets one instance run,
// and hands its services to libApp.so, which runs the editor.
#include <cstdio>
#include <future>

#include "host/app_library.h"
#include "host/command_line.h"
#include "host/host_application.h"
#include "host/host_config.h"
#include "host/host_main_window.h"
#include "host/qt_host_file_dialogs.h"
#include "host/qt_host_folders.h"
#include "host/qt_host_keyboard_state.h"
#include "host/qt_host_screens.h"
#include "host/qt_host_url_launcher.h"
#include "host/qt_host_window.h"
#include "host/single_instance_lock.h"
#ifdef TAVRIN_TEST_HOOKS
#include "host/test_control.h"
#endif

int main(int argc, char** argv) {
  using namespace tavrin;
  // Before the application: the usage needs no display.
  if (argc > 1 && HostCommandLine::asksForUsage({QString::fromLocal8Bit(argv[1])})) {
    std::fputs(HostCommandLine::usage(QStringLiteral("tavrin2")).toLocal8Bit().constData(), stdout);
    return 0;
  }
  // Opening the editor's library and the libraries it needs takes about as long as making the
  // application, and neither needs the other: both at once.
  AppLibrary app(AppLibrary::besideProgram());
  std::future<bool> appLoaded = std::async(std::launch::async, [&app] { return app.load(); });
  HostApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();

  // Before any window: a second launch leaves without showing anything.
  SingleInstanceLock instanceLock(QStringLiteral(TAVRIN_APPLICATION_ID));
  if (instanceLock.acquire() == SingleInstanceLock::Outcome::alreadyRunning) return 0;

  HostMainWindow mainWindow;  // hidden until the App shows it
  QtHostScreens screens;
  QtHostWindow window(mainWindow, screens);
  QtHostFileDialogs fileDialogs(&mainWindow);
  QtHostFolders folders;
  QtHostUrlLauncher urlLauncher;
  QtHostKeyboardState keyboardState(&application);
#ifdef TAVRIN_TEST_HOOKS
  if (TestControl::isRequested()) new TestControl(mainWindow);
#endif

  HostServices services{
      .arguments = arguments,
      .view = mainWindow.view(),
      .window = window,
      .fileDialogs = fileDialogs,
      .folders = folders,
      .screens = screens,
      .urlLauncher = urlLauncher,
      .dropTarget = mainWindow,
      .keyboardState = keyboardState,
      .errorHook = application,
  };

  if (!appLoaded.get()) {
    std::fprintf(stderr, "tavrin2: cannot load the editor library: %s\n", qPrintable(app.errorString()));
    return 1;
  }
  if (!app.enter(services)) return 1;
  return application.exec();
}
