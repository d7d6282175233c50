#include "support/widget_application.h"

#include <QApplication>

namespace tavrin::test {

void WidgetApplication::ensure() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "tavrin_widget_test";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends
}

}  // namespace tavrin::test
