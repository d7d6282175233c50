#pragma once

// What the benchmarks that drive the stand-in engine share: where the engine library is, a language
// dictionary folder over the system's MeCab dictionary, and the Qt application the operator needs.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <optional>

namespace tavrin::bench {

inline void ensureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "tavrin_bench";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);  // lives until the process ends
}

// TAVRIN_ENGINE_LIBRARY, else the stand-in built beside the benchmarks.
inline std::string engineLibrary() {
  if (const char* path = std::getenv("TAVRIN_ENGINE_LIBRARY")) return path;
  return (std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "standin" /
          "morvek_engine" / "libmorvek_engine.so")
      .lexically_normal()
      .string();
}

// The standard language dictionary under `dir`; gives its dictionary file.
inline std::filesystem::path makeLangDictionary(const std::filesystem::path& dir) {
  const auto folder = dir / "Lang" / "standard";
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator("/var/lib/mecab/dic/open-jtalk/naist-jdic")) {
    std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
  }
  std::ofstream(folder / "dicrc") << "cost-factor = 800\n"
                                     "bos-feature = BOS/EOS,*,*,*,*,*,*,*,*,*,*,*,*\n"
                                     "config-charset = UTF-8\n";
  const auto path = folder / "standard.vaxoldic";
  std::ofstream(path)
      << R"({"contentType":"vaxoldic","version":"1.0.0","analysisDictionary":".","accentRules":"standard"})";
  return path;
}

// Runs the task, serving the event loop until it ends (at most ten minutes).
inline void runToEnd(QCoro::Task<void> task) {
  bool done = false;
  auto runner = [](QCoro::Task<void> inner, bool& flag) -> QCoro::Task<void> {
    co_await std::move(inner);
    flag = true;
  }(std::move(task), done);
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done && elapsed.elapsed() < 600000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
}

template <typename T>
T awaitValue(QCoro::Task<T> task) {
  std::optional<T> value;
  runToEnd([](QCoro::Task<T> inner, std::optional<T>& out) -> QCoro::Task<void> { out = co_await std::move(inner); }(
                                                               std::move(task), value));
  return *value;
}

}  // namespace tavrin::bench
