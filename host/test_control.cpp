/*
 * Lets a test steer the program over stdin and stdout from within the Qt event loop. An event
 * filter reports the first paint, a timer reports the main editor, and a socket notifier passes
 * incoming lines to run(). Replies and reports leave through writeLine().
 */
#include "host/test_control.h"

#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLibrary>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace tavrin {

namespace {

// Stdout is block-buffered when it is a pipe, so without the flush the test would wait for a line
// still held in the buffer.
void writeLine(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
  std::fflush(stdout);
}

}  // namespace

// The main window is the parent, so this object, its notifier and its timer are deleted with it.
TestControl::TestControl(QWidget& mainWindow)
    : QObject(&mainWindow),
      mainWindow_(mainWindow),
      input_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
  mainWindow_.installEventFilter(this);
  connect(input_, &QSocketNotifier::activated, this, &TestControl::readCommand);
  // Reports once when the main editor has replaced the loading page.
  auto* mainPageWatch = new QTimer(this);
  connect(mainPageWatch, &QTimer::timeout, this, [this, mainPageWatch] {
    QWidget* editor = mainWindow_.findChild<QWidget*>(QStringLiteral("MainEditor"));
    if (editor == nullptr || !editor->isVisible()) return;
    mainPageWatch->stop();
    writeLine(QStringLiteral("main-page"));
  });
  // Polling every 2 ms keeps the report close to the real moment; the timer stops itself after the
  // first hit.
  mainPageWatch->start(2);
  if (const QString driver = qEnvironmentVariable("TAVRIN_TEST_DRIVER"); !driver.isEmpty()) loadDriver(driver);
}

void TestControl::loadDriver(const QString& path) {
  using DriverEntry = void (*)(QWidget*);
  QLibrary library(path);
  auto entry = reinterpret_cast<DriverEntry>(library.resolve("tavrin_test_driver_start"));
  // resolve() loads the library itself, so a file that cannot be loaded and a missing entry
  // function both end here.
  if (entry == nullptr) {
    writeLine(QStringLiteral("driver-failed ") + library.errorString());
    return;
  }
  entry(&mainWindow_);  // the library stays loaded: it is never unloaded while the program runs
}

bool TestControl::isRequested() { return qEnvironmentVariable("TAVRIN_TEST_CONTROL") == QStringLiteral("1"); }

bool TestControl::eventFilter(QObject* watched, QEvent* event) {
  // The flag is set before the report is queued, so later paints do not report again.
  if (!framePainted_ && watched == &mainWindow_ && event->type() == QEvent::Paint) {
    framePainted_ = true;
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, [] { writeLine(QStringLiteral("first-frame")); });
  }
  return QObject::eventFilter(watched, event);
}

void TestControl::readCommand() {
  char buffer[512];
  const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
  // At end of input the descriptor stays readable, so a notifier left enabled would fire without
  // pause.
  if (count <= 0) {
    input_->setEnabled(false);  // the test closed our input
    return;
  }
  for (const QString& line : QString::fromUtf8(buffer, count).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    run(line.trimmed());
  }
}

void TestControl::run(const QString& command) {
  if (command == QStringLiteral("close")) {
    mainWindow_.close();
  } else if (command.startsWith(QStringLiteral("click "))) {
    // Skips the six characters of "click ", so "click okButton" looks for "okButton".
    const QString name = command.mid(6);
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible()) continue;
      if (auto* button = window->findChild<QAbstractButton*>(name)) {
        button->click();
        return;
      }
    }
  } else if (command == QStringLiteral("windows")) {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) names.append(window->objectName());
    }
    // Sorting makes the reply independent of the order in which Qt lists its windows.
    names.sort();
    writeLine(QStringLiteral("windows:") + names.join(QLatin1Char(',')));
  }
}

}  // namespace tavrin
