#include "core/log/console_output.h"

namespace tavrin {

ConsoleOutput::ConsoleOutput(std::ostream& stream) : stream_(stream) {}

void ConsoleOutput::output(const std::vector<std::string>& lines) {
  for (const auto& line : lines) stream_ << line << '\n';
  stream_.flush();
}

}  // namespace tavrin
