#pragma once

#include <chrono>
#include <functional>

namespace tavrin::test {

// A QCoreApplication for tests that need a Qt event loop; made on first use, kept for the process.
struct CoreApplication {
  static void ensure();

  // Runs the event loop until `done` is true or `timeout` has passed; returns `done()`.
  // The timeout only ends a hung test; no test result depends on pacing.
  static bool processUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds timeout = std::chrono::seconds(10));
};

}  // namespace tavrin::test
