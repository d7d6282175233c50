#include "core/log/file_output.h"

#include "core/app_error.h"

namespace tavrin {

FileOutput::FileOutput(std::filesystem::path file) : file_(std::move(file)) {
  stream_.open(file_, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!stream_) throw AppError("Cannot open the log file " + file_.string());
}

void FileOutput::output(const std::vector<std::string>& lines) {
  if (!stream_.is_open()) return;
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  text += '\n';
  stream_ << text;
  stream_.flush();
  if (!stream_) throw AppError("Cannot write the log file " + file_.string());
}

void FileOutput::destroy() {
  if (!stream_.is_open()) return;
  stream_.flush();
  stream_.close();
}

}  // namespace tavrin
