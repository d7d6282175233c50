#include "user_dictionary/internal/dictionary_file.h"

#include <fstream>
#include <iterator>

#include "core/files/atomic_file.h"
#include "user_dictionary/internal/text_lines.h"

namespace tavrin {

std::optional<std::string> DictionaryFile::readUtf8(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !TextLines::isValidUtf8(bytes)) return std::nullopt;
  return bytes;
}

void DictionaryFile::removeTemporarySibling(const std::filesystem::path& target) {
  std::error_code error;
  if (!std::filesystem::exists(target, error)) return;
  const auto sibling = AtomicFile::siblingOf(target);
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(sibling, error))) {
    std::filesystem::remove(sibling, error);
  }
}

UserDicOperationResult DictionaryFile::replaceWhole(const std::filesystem::path& target, const std::string& text) {
  std::error_code error;
  if (!std::filesystem::exists(target, error)) {
    return error ? UserDicOperationResult::failureUnknown : UserDicOperationResult::failureNotExist;
  }
  removeTemporarySibling(target);
  return AtomicFile::write(target, text).ok() ? UserDicOperationResult::success
                                              : UserDicOperationResult::failureUnknown;
}

}  // namespace tavrin
