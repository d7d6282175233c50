#pragma once

namespace tavrin::test {

// A QApplication for widget tests (offscreen); made on first use, kept for the process. A test
// program that needs its own application class makes it before any test runs instead.
struct WidgetApplication {
  static void ensure();
};

}  // namespace tavrin::test
