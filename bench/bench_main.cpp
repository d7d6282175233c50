// The main of every benchmark program that uses Qt. The application object and the shared fixtures
// live in main's scope and end there, fixtures first, as the editor's objects do: nothing of Qt is
// left for the C library's exit handlers to destroy.
#include <benchmark/benchmark.h>

#ifdef TAVRIN_BENCH_WIDGETS
#include <QApplication>
#else
#include <QCoreApplication>
#endif

#include "bench_fixtures.h"

namespace {

#ifdef TAVRIN_BENCH_WIDGETS
using BenchApplication = QApplication;
#else
using BenchApplication = QCoreApplication;
#endif

// Ends the shared fixtures when main's scope ends, before the application that is made before it.
struct FixturesEnd {
  FixturesEnd() = default;
  FixturesEnd(const FixturesEnd&) = delete;
  FixturesEnd& operator=(const FixturesEnd&) = delete;
  ~FixturesEnd() { tavrin::bench::SharedFixtures::releaseAll(); }
};

}  // namespace

int main(int argc, char** argv) {
#ifdef TAVRIN_BENCH_WIDGETS
  // Widgets are measured offscreen, with or without a display, so that figures compare.
  qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  // Google Benchmark reads its flags before the application object takes the locale from the
  // environment, where "0.5" may not read as a number; the application then takes its own flags.
  benchmark::Initialize(&argc, argv);
  BenchApplication application(argc, argv);
  const FixturesEnd fixturesEnd;
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
