// Start-up of the editor (tavrin2 with libApp.so) beside a bare Qt Widgets program started the
// same way in the same run: process start to the first painted frame of the main window, to the
// main editor shown and usable (the stand-in voices may still be loading), and to the end of the
// process after a close. Offscreen, in fresh user folders with the stand-ins installed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Timing {
  double firstFrameMs = 0;
  double mainPageMs = 0;
  double exitMs = 0;
};

// The bare program has no main page: its first frame stands for it.
Timing runOnce(const QString& program, const QTemporaryDir& home, bool waitsForMainPage) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("TAVRIN_TEST_CONTROL"), QStringLiteral("1"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProgram(program);
  QElapsedTimer clock;
  clock.start();
  process.start();
  Timing timing;
  while (process.state() != QProcess::NotRunning) {
    process.waitForReadyRead(5);
    while (process.canReadLine()) {
      const QByteArray line = process.readLine().trimmed();
      if (line == "first-frame") timing.firstFrameMs = clock.nsecsElapsed() / 1e6;
      if (line == "main-page" || (line == "first-frame" && !waitsForMainPage)) {
        timing.mainPageMs = clock.nsecsElapsed() / 1e6;
      }
    }
    if (timing.mainPageMs > 0) {
      process.write("close\n");
      break;
    }
  }
  process.waitForFinished(-1);
  timing.exitMs = clock.nsecsElapsed() / 1e6;
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || timing.mainPageMs == 0) {
    timing.firstFrameMs = timing.mainPageMs = timing.exitMs = -1;
  }
  return timing;
}

void StartupBesideBareQt(benchmark::State& state) {
  QTemporaryDir home;
  QDir(home.path()).mkpath(QStringLiteral("run"));
  QFile::setPermissions(home.filePath(QStringLiteral("run")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  {
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    install.setProcessEnvironment(environment);
    install.start(QStringLiteral("bash"), {QStringLiteral(TAVRIN_INSTALL_STANDINS), QStringLiteral(TAVRIN_BUILD_DIR)});
    if (!install.waitForFinished(120000) || install.exitCode() != 0) {
      state.SkipWithError("the stand-ins could not be installed");
      return;
    }
  }
  double editorFrame = 0, editorMainPage = 0, editorExit = 0, bareFrame = 0, bareExit = 0;
  int runs = 0;
  for (auto _ : state) {
    const Timing editor = runOnce(QStringLiteral(TAVRIN2_PROGRAM), home, true);
    const Timing bare = runOnce(QStringLiteral(BARE_QT_PROGRAM), home, false);
    if (editor.exitMs < 0 || bare.exitMs < 0) {
      state.SkipWithError("a program failed to start or to end with 0");
      return;
    }
    editorFrame += editor.firstFrameMs;
    editorMainPage += editor.mainPageMs;
    editorExit += editor.exitMs;
    bareFrame += bare.firstFrameMs;
    bareExit += bare.exitMs;
    ++runs;
  }
  state.counters["editor_first_frame_ms"] = editorFrame / runs;
  state.counters["bare_first_frame_ms"] = bareFrame / runs;
  state.counters["editor_main_page_ms"] = editorMainPage / runs;
  state.counters["main_page_over_bare_ms"] = (editorMainPage - bareFrame) / runs;
  state.counters["main_page_goal_ms"] = 500;
  state.counters["first_frame_over_bare_ms"] = (editorFrame - bareFrame) / runs;
  state.counters["editor_exit_ms"] = editorExit / runs;
  state.counters["bare_exit_ms"] = bareExit / runs;
  state.counters["exit_over_bare_ms"] = (editorExit - bareExit) / runs;
  state.counters["limit_over_bare_ms"] = 100;
}

BENCHMARK(StartupBesideBareQt)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
