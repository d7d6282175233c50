#include "project/project_file.h"

#include "core/files/atomic_file.h"

namespace tavrin::ProjectFile {

Outcome write(const std::filesystem::path& path, const ProjectSetting& setting) {
  return AtomicFile::write(path, setting.encode());
}

Outcome write(const std::filesystem::path& path, const SharedProjectSetting& setting) {
  return AtomicFile::write(path, setting.encode());
}

}  // namespace tavrin::ProjectFile
