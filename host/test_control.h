#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

namespace tavrin {

// Test builds only: lets a test or benchmark drive the running program through its standard
// streams. Writes "first-frame" once the main window has painted for the first time and "main-page"
// once the main editor is shown, and reads
// commands line by line: "close" closes the main window as a user would, "click NAME" clicks the
// visible button with that object name, "windows" writes "windows:" and the object names of the
// visible top-level windows.
// With TAVRIN_TEST_DRIVER set to the path of a test driver library, also loads it and hands it the
// main window through its entry `tavrin_test_driver_start`: the driver then works the window as a
// user would, from inside the program.
class TestControl : public QObject {
  Q_OBJECT
 public:
  explicit TestControl(QWidget& mainWindow);

  // Set in the environment as TAVRIN_TEST_CONTROL=1.
  static bool isRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadDriver(const QString& path);
  void readCommand();
  void run(const QString& command);

  QWidget& mainWindow_;
  QSocketNotifier* input_;
  bool framePainted_ = false;
};

}  // namespace tavrin
