// A settings file made on a machine with other screens, imported through an environment file: its
// window frame lies off every screen here, and the window restored from it still comes up on screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "environment_file/environment_file_world.h"
#include "host/host_main_window.h"
#include "host/qt_host_screens.h"
#include "host/qt_host_window.h"
#include "illust/zip_fixture.h"
#include "main_window/window_frame.h"
#include "support/started_task.h"
#include "support/widget_application.h"

namespace tavrin::test {
namespace {

TEST(EnvironmentWindowFrameTest, AnImportedFrameOffEveryScreenIsRestoredOnScreen) {
  WidgetApplication::ensure();
  EnvironmentWorld world;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  AppSettings other;
  other.view.window.mode = ViewWindowSetupLocationMode::keepPrevious;
  other.view.window.previous.x = screen.right() + 5000;
  other.view.window.previous.y = screen.bottom() + 3000;
  other.view.window.previous.width = 400;
  other.view.window.previous.height = 300;
  const fs::path zip = world.temp / "other.zip";
  ZipFixture::write(zip, {{"format", "1"}, {"local/2.0/app_settings.json", AppSettingsFunc::encode(other)}});

  EnvironmentFileImport importer = world.importer();
  ASSERT_EQ(runToEnd(importer.importEnvironmentFile(zip, [] { return true; })),
            ImportEnvironmentFileErrorCode::success);
  // Stored as the file has it: the next start restores the window from it.
  const AppSettings stored = AppSettingsFunc(world.prefs(), world.log).load();
  ASSERT_EQ(stored.view.window.previous, world.current.view.window.previous);
  EXPECT_EQ(stored.view.window.previous.x, screen.right() + 5000);

  HostMainWindow mainWindow;
  QtHostScreens screens;
  QtHostWindow window(mainWindow, screens);
  WindowFrame::restore(stored.view.window, window, world.log);
  window.show();
  EXPECT_TRUE(screen.contains(window.bounds())) << window.bounds().x() << "," << window.bounds().y();
  EXPECT_EQ(window.bounds().size(), QSize(400, 300));
}

}  // namespace
}  // namespace tavrin::test
