#include "fuzz_input.h"

#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <fstream>

namespace tavrin::fuzz {

const std::filesystem::path& workFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("tavrin_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  // Gone with the process, so that replay runs leave nothing behind in the temporary folder;
  // registered once `folder` is made, so it runs before `folder` is destroyed.
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return true;
  }();
  (void)removedAtExit;
  return folder;
}

std::filesystem::path inputFile(std::string_view bytes, const std::string& name) {
  const auto path = workFolder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void ensureCoreApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "tavrin_fuzz";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);  // lives as long as the process
}

}  // namespace tavrin::fuzz
