// The host's Qt adapters, offscreen, inside a HostApplication.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <stdexcept>

#include "host/host_application.h"
#include "host/host_main_window.h"
#include "host/qt_host_file_dialogs.h"
#include "host/qt_host_keyboard_state.h"
#include "host/qt_host_screens.h"
#include "host/qt_host_url_launcher.h"
#include "host/qt_host_window.h"
#include "platform/uncaught_error_hook.h"
#include "support/core_application.h"

namespace tavrin {
namespace {

HostApplication& application() {
  static int argc = 1;
  static char name[] = "host_services_test";
  static char* argv[] = {name, nullptr};
  static auto* instance = new HostApplication(argc, argv);  // lives until the process ends
  return *instance;
}

class HostServicesTest : public testing::Test {
 protected:
  void SetUp() override { application(); }
};

// Guards against an exception in an event handler ending the process.
TEST_F(HostServicesTest, AnExceptionInAnEventHandlerReachesTheHandlerAndTheLoopGoesOn) {
  std::vector<std::string> reported;
  application().setUncaughtErrorHandler(
      [&](std::exception_ptr error) { reported.push_back(UncaughtErrorHook::describe(error)); });
  bool laterEventRan = false;
  QTimer::singleShot(0, &application(), [] { throw std::runtime_error("thrown by a timer"); });
  QTimer::singleShot(0, &application(), [&] { laterEventRan = true; });
  ASSERT_TRUE(test::CoreApplication::processUntil([&] { return laterEventRan; }));
  EXPECT_EQ(reported, std::vector<std::string>{"thrown by a timer"});
  application().setUncaughtErrorHandler(nullptr);
}

TEST_F(HostServicesTest, TheWindowStaysHiddenUntilShownAndTakesItsBoundsOnTheScreen) {
  HostMainWindow mainWindow;
  QtHostScreens screens;
  QtHostWindow window(mainWindow, screens);
  EXPECT_FALSE(window.isVisible());

  window.setTitle(QStringLiteral("TAVRIN2 Editor"));
  window.setMinimumSize(QSize(1, 1));
  window.setMaximumSize(std::nullopt);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window.setBounds(QRect(screen.right() + 500, screen.top(), 400, 300));  // off the screen
  window.show();

  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(mainWindow.windowTitle(), QStringLiteral("TAVRIN2 Editor"));
  EXPECT_EQ(mainWindow.minimumSize(), QSize(1, 1));
  EXPECT_EQ(mainWindow.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_EQ(window.bounds().size(), QSize(400, 300));
  EXPECT_TRUE(screen.contains(window.bounds())) << window.bounds().x();
}

// A shown main window with its window service, counting the published close requests.
struct ShownWindow {
  ShownWindow() { window.show(); }

  HostMainWindow mainWindow;
  QtHostScreens screens;
  QtHostWindow window{mainWindow, screens};
  int requests = 0;
  Subscription subscription = window.closeRequested().listen([this] { ++requests; });
};

TEST_F(HostServicesTest, APreventedCloseIsPublishedAndLeavesTheWindowOpenUntilDestroyed) {
  ShownWindow shown;
  auto& [mainWindow, screens, window, requests, subscription] = shown;

  window.setPreventClose(true);
  mainWindow.close();
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(window.isVisible());

  window.destroy();
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(HostServicesTest, AnUnpreventedCloseClosesWithoutAsking) {
  ShownWindow shown;
  auto& [mainWindow, screens, window, requests, subscription] = shown;
  mainWindow.close();
  EXPECT_EQ(requests, 0);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(HostServicesTest, DroppedLocalFilesArePublishedOthersAreNot) {
  HostMainWindow mainWindow;
  mainWindow.show();
  std::vector<FileDrop> drops;
  auto subscription = mainWindow.filesDropped().listen([&](const FileDrop& drop) { drops.push_back(drop); });

  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QStringLiteral("/p/a.vaxoeprojx")), QUrl(QStringLiteral("https://example.com/x")),
                QUrl::fromLocalFile(QStringLiteral("/p/folder"))});
  const auto dragAndDrop = [&](QMimeData* payload) {
    // A drop reaches only the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&mainWindow, &enter);
    QDropEvent drop(QPointF(10, 20), Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&mainWindow, &drop);
  };
  dragAndDrop(&data);

  QMimeData webOnly;
  webOnly.setUrls({QUrl(QStringLiteral("https://example.com/x"))});
  dragAndDrop(&webOnly);

  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops.front().paths, (QStringList{QStringLiteral("/p/a.vaxoeprojx"), QStringLiteral("/p/folder")}));
}

TEST_F(HostServicesTest, TheKeyboardStateFollowsPressesAndReleasesAndForgetsOnDeactivation) {
  QtHostKeyboardState keyboard(&application());
  QWidget target;

  const auto send = [&](QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&target, &event);
  };
  send(QEvent::KeyPress, Qt::Key_Shift);
  send(QEvent::KeyPress, Qt::Key_A);
  EXPECT_EQ(keyboard.pressedKeys(), (std::set<Qt::Key>{Qt::Key_Shift, Qt::Key_A}));

  send(QEvent::KeyRelease, Qt::Key_A, /*autoRepeat=*/true);  // held down: still pressed
  EXPECT_TRUE(keyboard.isPressed(Qt::Key_A));
  send(QEvent::KeyRelease, Qt::Key_A);
  EXPECT_EQ(keyboard.pressedKeys(), std::set<Qt::Key>{Qt::Key_Shift});

  QEvent deactivate(QEvent::ApplicationDeactivate);
  QCoreApplication::sendEvent(&application(), &deactivate);
  EXPECT_TRUE(keyboard.pressedKeys().empty());
}

struct UrlCase {
  const char* url;
  bool opened;
};

class UrlLauncherTest : public testing::TestWithParam<UrlCase> {};

// Only web addresses leave the program: another scheme could open or run something locally.
TEST_P(UrlLauncherTest, OpensWebAddressesOnly) {
  std::vector<QUrl> opened;
  QtHostUrlLauncher launcher([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_EQ(launcher.openUrl(QUrl(QString::fromUtf8(GetParam().url))), GetParam().opened);
  EXPECT_EQ(opened.size(), GetParam().opened ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Urls, UrlLauncherTest,
                         testing::Values(UrlCase{"https://support.example/member", true},
                                         UrlCase{"HTTP://support.example/", true}, UrlCase{"file:///etc/passwd", false},
                                         UrlCase{"javascript:alert(1)", false}, UrlCase{"ssh://host.example/", false},
                                         UrlCase{"https://", false}, UrlCase{"not a url", false}));

TEST(QtHostFileDialogsTest, NamesTheFileTypeGroupAsAFilter) {
  EXPECT_EQ(QtHostFileDialogs::nameFilterOf({QStringLiteral("vaxolog"), {QStringLiteral("vaxolog")}}),
            QStringLiteral("vaxolog (*.vaxolog)"));
  EXPECT_EQ(QtHostFileDialogs::nameFilterOf({QStringLiteral("Audio"), {QStringLiteral("wav"), QStringLiteral("pcm")}}),
            QStringLiteral("Audio (*.wav *.pcm)"));
  EXPECT_EQ(QtHostFileDialogs::nameFilterOf({QStringLiteral("All"), {}}), QStringLiteral("All (*)"));
}

QFileDialog* openFileDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

TEST_F(HostServicesTest, TheSaveDialogAnswersOnceWithTheChosenPathOrNothing) {
  QtHostFileDialogs dialogs(nullptr);
  std::vector<std::optional<QString>> answers;
  const QString folder = QDir::tempPath();
  dialogs.saveFile({.fileType = {QStringLiteral("vaxolog"), {QStringLiteral("vaxolog")}},
                    .suggestedName = QStringLiteral("error_log"),
                    .initialDirectory = folder},
                   [&](std::optional<QString> path) { answers.push_back(path); });
  EXPECT_TRUE(answers.empty());  // no nested event loop: the call returns at once
  QFileDialog* dialog = openFileDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("vaxolog (*.vaxolog)")});
  QMetaObject::invokeMethod(dialog, "accept");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers.front(), QDir(folder).filePath(QStringLiteral("error_log")));

  dialogs.chooseFolder(folder, [&](std::optional<QString> path) { answers.push_back(path); });
  dialog = openFileDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->reject();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers.back(), std::nullopt);
}

TEST_F(HostServicesTest, ThePrimaryDisplayIsThePrimaryScreen) {
  QtHostScreens screens;
  const auto primary = screens.primaryDisplay();
  ASSERT_TRUE(primary.has_value());
  EXPECT_EQ(primary->frame, QGuiApplication::primaryScreen()->geometry());
  EXPECT_EQ(primary->visibleFrame, QGuiApplication::primaryScreen()->availableGeometry());
  EXPECT_EQ(screens.displays().size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
}

}  // namespace
}  // namespace tavrin
