#include "environment_file/scratch_folder.h"

#include <sys/stat.h>

#include <QUuid>
#include <cerrno>
#include <system_error>

namespace tavrin {

ScratchFolder ScratchFolder::create(const std::filesystem::path& temporaryFolder) {
  const std::filesystem::path path = temporaryFolder / QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  // mkdir fails on anything already there, also a link someone placed in a shared folder.
  if (::mkdir(path.c_str(), 0700) != 0) {
    throw std::filesystem::filesystem_error("Cannot create the temporary folder", path,
                                            std::error_code(errno, std::generic_category()));
  }
  return ScratchFolder(path);
}

ScratchFolder& ScratchFolder::operator=(ScratchFolder&& other) noexcept {
  if (this != &other) {
    remove();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

std::optional<std::string> ScratchFolder::remove() {
  if (path_.empty()) return std::nullopt;
  std::error_code error;
  std::filesystem::remove_all(path_, error);
  path_.clear();
  if (error) return error.message();
  return std::nullopt;
}

}  // namespace tavrin
