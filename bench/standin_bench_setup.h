#pragma once

// What the benchmarks that drive the stand-in engine share: where the engine library is, a language
// dictionary folder over the system's MeCab dictionary. The Qt application the operator needs is
// main's (bench_main.cpp).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QCoreApplication>

#include "bench_fixtures.h"
#include "support/standin_fixture.h"

namespace tavrin::bench {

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
  return test::StandinFixture::makeLangDictionary(dir, "standard");
}

}  // namespace tavrin::bench
