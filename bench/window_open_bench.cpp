// The whole editor with a large project, as its user sees it: tavrin2 is started (offscreen, in a
// fresh home with the stand-ins installed) with a project of 1,000, 10,000 or 50,000 blocks, and in
// turn with a project of one block, and a driver library inside it (window_bench_driver.cpp) reports
// when the first card was drawn, the resident memory, and for keys typed after a pause the time to
// their echo and to the tuning pane's new accent nodes. Beside it, in the same run, the project
// controller's own open of the same file in this process (what project_bench measures).
//
// Counters: window_open_s (first card drawn, beyond the one-block program's), its ratio to the
// controller's open (goal at 10,000 blocks: at most 1.5), window_open_us_per_block (goal: at 50,000
// within 1.2 times that at 1,000), window_KB_per_block (resident memory beyond the one-block
// program, goal at most 25), echo_ms_max and _median (goal within one 16 ms frame at 10,000 blocks)
// and tuning_ms_median beside the one-block program's. With TAVRIN_BENCH_SHOTS set to a folder,
// each window is saved there as a picture once it has settled. With TAVRIN_BENCH_WRAPPER set to a
// command line (e.g. "perf record --call-graph dwarf -o window.perf --"), the large project's
// program is started under it, to profile what the window does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "project_bench_world.h"

namespace tavrin {
namespace {

using namespace bench;

constexpr int kWindowTimeoutMs = 600000;

struct WindowRun {
  double firstCardS = -1;
  double rssKb = -1;
  std::vector<double> echoMs;
  std::vector<double> tuningMs;
  bool done = false;
};

long long steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch()).count();
}

double median(std::vector<double> values) {
  values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double maximum(const std::vector<double>& values) {
  return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

// A user's home with the stand-ins installed, made once per run.
struct Home {
  Home() {
    QDir(dir.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    install.setProcessEnvironment(environment);
    install.start(QStringLiteral("bash"), {QStringLiteral(TAVRIN_INSTALL_STANDINS), QStringLiteral(TAVRIN_BUILD_DIR)});
    installed = install.waitForFinished(120000) && install.exitCode() == 0;
  }
  QTemporaryDir dir;
  bool installed = false;
};

// The project files, made once per block count in this run's own folder.
struct Projects {
  std::string of(std::size_t count) {
    const auto found = paths.find(count);
    if (found != paths.end()) return found->second;
    Standin& standin = SharedFixtures::get<Standin>();
    World world(standin);
    world.dialogs.path = QString::fromStdString(
        (std::filesystem::path(folder.path().toStdString()) / ("blocks_" + std::to_string(count) + ".vaxoeprojx"))
            .string());
    saveProjectOf(standin, world, count, kCharacter);
    return paths[count] = world.dialogs.path.toStdString();
  }
  // A character of the stand-in voices that a new user's character list holds.
  static constexpr const char* kCharacter = "ハナ";
  QTemporaryDir folder;
  std::map<std::size_t, std::string> paths;
};

enum class Wrapped { no, yes };

WindowRun runWindow(const Home& home, const std::string& project, Wrapped wrapped) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("TAVRIN_TEST_CONTROL"), QStringLiteral("1"));
  environment.insert(QStringLiteral("TAVRIN_TEST_DRIVER"), QStringLiteral(WINDOW_BENCH_DRIVER));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.dir.filePath(QStringLiteral("run")));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.dir.filePath(QStringLiteral("data")));
  if (const QString shots = qEnvironmentVariable("TAVRIN_BENCH_SHOTS"); !shots.isEmpty()) {
    environment.insert(QStringLiteral("TAVRIN_BENCH_SHOT"),
                       QDir(shots).filePath(QFileInfo(QString::fromStdString(project)).baseName() + ".png"));
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  QStringList command{QStringLiteral(TAVRIN2_PROGRAM), QString::fromStdString(project)};
  if (const QString wrapper = qEnvironmentVariable("TAVRIN_BENCH_WRAPPER"); wrapped == Wrapped::yes) {
    command = wrapper.split(QLatin1Char(' '), Qt::SkipEmptyParts) + command;
  }
  process.setProgram(command.takeFirst());
  process.setArguments(command);
  WindowRun run;
  const long long startNs = steadyNs();
  process.start();
  while (process.state() != QProcess::NotRunning && !run.done) {
    if ((steadyNs() - startNs) / 1000000 > kWindowTimeoutMs) break;
    process.waitForReadyRead(20);
    while (process.canReadLine()) {
      const QStringList words = QString::fromUtf8(process.readLine().trimmed()).split(QLatin1Char(' '));
      if (words.size() < 2 || words[0] != QStringLiteral("bench")) continue;
      if (words[1] == QStringLiteral("first-card")) {
        run.firstCardS = static_cast<double>(words.value(2).toLongLong() - startNs) / 1e9;
      } else if (words[1] == QStringLiteral("rss-kb")) {
        run.rssKb = words.value(2).toDouble();
      } else if (words[1] == QStringLiteral("keys")) {
        run.echoMs.push_back(words.value(2).toDouble());
        run.tuningMs.push_back(words.value(3).toDouble());
      } else if (words[1] == QStringLiteral("done")) {
        run.done = true;
      }
    }
  }
  // The window holds unsaved typing: it is ended, not closed (a wrapper is asked to end, so that a
  // profiler writes what it recorded).
  if (wrapped == Wrapped::yes && !qEnvironmentVariable("TAVRIN_BENCH_WRAPPER").isEmpty()) {
    process.terminate();
    if (process.waitForFinished(60000)) return run;
  }
  process.kill();
  process.waitForFinished(-1);
  return run;
}

void BM_WindowOpen(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  Home& home = SharedFixtures::get<Home>();
  if (!home.installed) {
    state.SkipWithError("the stand-ins could not be installed");
    return;
  }
  Projects& projects = SharedFixtures::get<Projects>();
  const std::string one = projects.of(1);
  const std::string large = projects.of(count);

  double referenceOpen = 0;
  WindowRun small;
  WindowRun big;
  for (auto _ : state) {
    {
      Standin& standin = SharedFixtures::get<Standin>();
      World world(standin);
      // The program knows the blocks' character, so the reference must too: else it would skip
      // reading the stored texts through the engine, which the program does.
      knowCharacter(world, Projects::kCharacter);
      malloc_trim(0);
      const auto start = SteadyClock::now();
      runToEnd(world.controller.loadProject(large));
      referenceOpen = std::chrono::duration<double>(SteadyClock::now() - start).count();
      if (world.store.keys().size() != count) state.SkipWithError("the controller's open failed");
    }
    small = runWindow(home, one, Wrapped::no);
    big = runWindow(home, large, Wrapped::yes);
    if (!small.done || !big.done) {
      state.SkipWithError("the window did not report all its figures in time");
      state.counters["large_first_card_s"] = big.firstCardS;
      return;
    }
  }
  const double windowOpen = big.firstCardS - small.firstCardS;
  state.counters["reference_open_s"] = referenceOpen;
  state.counters["window_first_card_s"] = big.firstCardS;
  state.counters["one_block_first_card_s"] = small.firstCardS;
  state.counters["window_open_s"] = windowOpen;
  state.counters["window_open_over_reference"] = windowOpen / referenceOpen;
  state.counters["window_open_us_per_block"] = windowOpen / static_cast<double>(count) * 1e6;
  state.counters["window_KB_per_block"] = (big.rssKb - small.rssKb) / static_cast<double>(count);
  state.counters["window_MB"] = big.rssKb / 1024.0;
  state.counters["one_block_MB"] = small.rssKb / 1024.0;
  state.counters["echo_ms_median"] = median(big.echoMs);
  state.counters["echo_ms_max"] = maximum(big.echoMs);
  state.counters["one_block_echo_ms_max"] = maximum(small.echoMs);
  state.counters["tuning_ms_median"] = median(big.tuningMs);
  state.counters["one_block_tuning_ms_median"] = median(small.tuningMs);
  state.counters["tuning_over_one_block"] = median(big.tuningMs) / median(small.tuningMs);
}
BENCHMARK(BM_WindowOpen)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tavrin
