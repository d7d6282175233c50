#pragma once

#include <filesystem>

#include "core/log/log_output.h"

namespace tavrin {

// The log file, in UTF-8, emptied when it is opened. Unlike stored records the log is a stream
// that is appended to entry by entry; each entry is written at once so that a crash keeps what was
// logged. The log is never written through a link: a symbolic or hard link found at its path is
// removed and a fresh file made in its place, so the log cannot be made to empty someone's file.
class FileOutput : public LogOutput {
 public:
  // Creates or truncates the file; fails with an AppError when it cannot be opened.
  explicit FileOutput(std::filesystem::path file);
  ~FileOutput() override;
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;

  // The lines joined by "\n", then one more "\n".
  void output(const std::vector<std::string>& lines) override;
  // Flushes and closes the file, if it is open.
  void destroy() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
};

}  // namespace tavrin
