#include "user_dictionary/internal/new_dictionary_file.h"

#include <stdexcept>
#include <system_error>

#include "core/files/atomic_file.h"

namespace tavrin {

bool NewDictionaryFile::ensure(const std::filesystem::path& path, const std::string& headerLine) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (error) throw std::runtime_error(path.string() + ": " + error.message());
  if (exists) return false;
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw std::runtime_error(path.parent_path().string() + ": " + error.message());
  }
  if (const Outcome written = AtomicFile::write(path, headerLine + "\n"); written.failed()) {
    throw std::runtime_error(written.error());
  }
  return true;
}

}  // namespace tavrin
