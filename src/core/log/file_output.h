#pragma once

#include <filesystem>
#include <fstream>

#include "core/log/log_output.h"

namespace tavrin {

// The log file, in UTF-8, emptied when it is opened. Unlike stored records the log is a stream
// that is appended to entry by entry; each entry is flushed so that a crash keeps what was logged.
class FileOutput : public LogOutput {
 public:
  // Creates or truncates the file; fails with an AppError when it cannot be opened.
  explicit FileOutput(std::filesystem::path file);

  // The lines joined by "\n", then one more "\n".
  void output(const std::vector<std::string>& lines) override;
  // Flushes and closes the file, if it is open.
  void destroy() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::ofstream stream_;
};

}  // namespace tavrin
