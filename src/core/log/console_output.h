#pragma once

#include <ostream>

#include "core/log/log_output.h"

namespace tavrin {

// Writes each line to the console (standard output unless a test gives another stream).
class ConsoleOutput : public LogOutput {
 public:
  explicit ConsoleOutput(std::ostream& stream);
  void output(const std::vector<std::string>& lines) override;

 private:
  std::ostream& stream_;
};

}  // namespace tavrin
