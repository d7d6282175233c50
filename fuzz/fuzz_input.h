#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/log/log_sink.h"

// What every harness shares: the input as text, a file that holds it for readers that take a
// path, and a log that keeps nothing.
namespace tavrin::fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Writes the input to a file of this process's own under the temporary folder and returns its
// path; the same path every call, so nothing piles up.
std::filesystem::path inputFile(std::string_view bytes, const std::string& name = "input");

// A folder of this process's own under the temporary folder, made on first use.
const std::filesystem::path& workFolder();

class NullLog : public LogSink {
 public:
  void write(Level, const std::string&) override {}
};

// Makes a QCoreApplication once, for readers whose awaitable calls need an event loop.
void ensureCoreApplication();

}  // namespace tavrin::fuzz
