// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows one window of the
// editor's size and speaks the editor's test-control protocol ("first-frame" out, "close" in).
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class FirstFrameWindow : public QWidget {
 protected:
  bool event(QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint) {
      painted_ = true;
      QTimer::singleShot(0, this, [] {
        std::puts("first-frame");
        std::fflush(stdout);
      });
    }
    return QWidget::event(event);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  FirstFrameWindow window;
  window.resize(1280, 740);
  window.setWindowTitle(QStringLiteral("bare"));
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
    char buffer[64];
    if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) input.setEnabled(false);
    window.close();
  });
  window.show();
  return application.exec();
}
