#include "core/archive/archive_processor.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <vector>

#include "core/archive/tar_decoder_ex.h"
#include "core/archive/tar_encoder_ex.h"
#include "core/files/atomic_file.h"
#include "core/files/file_bytes.h"
#include "core/paths/stored_path_check.h"

namespace fs = std::filesystem;

namespace tavrin {

namespace {

const std::string kInvalidPath = "Archiving... WARNING :\n    Invalid Path.";

// The failure of one step, carried to the one place that logs it.
class ArchiveStepError : public AppError {
 public:
  using AppError::AppError;
};

std::vector<fs::directory_entry> sortedChildren(const fs::path& folder) {
  std::vector<fs::directory_entry> children;
  for (const auto& child : fs::directory_iterator(folder)) children.push_back(child);
  std::sort(children.begin(), children.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return children;
}

}  // namespace

Archive ArchiveProcessor::listFolder() const {
  Archive archive;
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // A folder is listed before what it holds.
  std::vector<fs::path> pending{folder_};
  while (!pending.empty()) {
    const auto current = pending.back();
    pending.pop_back();
    const auto children = sortedChildren(current);
    std::vector<fs::path> subFolders;
    for (const auto& child : children) {
      const auto status = child.symlink_status();
      auto name = "./" + child.path().lexically_relative(folder_).generic_string();
      std::replace(name.begin(), name.end(), '\\', '/');
      ArchiveEntry entry;
      entry.modificationTime = now;
      if (fs::is_regular_file(status)) {
        std::string error;
        auto bytes = FileBytes::read(child.path(), error);
        if (!bytes) throw ArchiveStepError(error);
        entry.name = name;
        entry.content = std::move(*bytes);
      } else if (fs::is_directory(status)) {
        entry.name = name + "/";
        entry.isFile = false;
        subFolders.push_back(child.path());
      } else {
        continue;  // links and special files are not archived
      }
      archive.addFile(std::move(entry));
    }
    // Depth first, in name order: the stack takes the sub-folders last to first.
    pending.insert(pending.end(), subFolders.rbegin(), subFolders.rend());
  }
  return archive;
}

bool ArchiveProcessor::exportTar(const fs::path& target) {
  if (target.empty()) {
    log_.warning(kInvalidPath);
    return false;
  }
  try {
    const auto bytes = TarEncoderEx().encode(listFolder());
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    const auto written = AtomicFile::write(target, bytes);
    if (written.failed()) throw ArchiveStepError(written.error());
  } catch (const std::exception& error) {
    log_.error(std::string("Archiving... OUTPUT FILE ERROR :\n    ") + error.what());
    return false;
  }
  log_.info("Archiving... OUTPUT SUCCESS");
  return true;
}

std::optional<fs::path> ArchiveProcessor::targetOf(const fs::path& folder, const ArchiveEntry& entry) {
  if (entry.name.empty() || entry.name.find('\0') != std::string::npos) return std::nullopt;
  const fs::path name(entry.name);
  if (name.has_root_path()) return std::nullopt;
  for (const auto& part : name) {
    if (part == "..") return std::nullopt;
  }
  const auto base = folder.lexically_normal();
  auto target = (folder / name).lexically_normal();
  // "./" and "sub/" normalise with a trailing separator; the folder itself has one too.
  if (!target.has_filename()) target = target.parent_path();
  const auto baseNoSlash = base.has_filename() ? base : base.parent_path();
  if (target == baseNoSlash) {
    if (entry.isFile) return std::nullopt;
    return target;
  }
  if (!StoredPathCheck::isInside(target, baseNoSlash)) return std::nullopt;
  return target;
}

void ArchiveProcessor::extract(const ArchiveEntry& entry, const fs::path& target) const {
  // Nothing on the way below the folder may be a link: writing through it would land elsewhere.
  const auto relative = target.lexically_relative(folder_.lexically_normal());
  auto step = folder_.lexically_normal();
  for (const auto& part : relative) {
    if (part == ".") continue;
    step /= part;
    if (fs::is_symlink(fs::symlink_status(step))) {
      throw ArchiveStepError("A link lies in the way of the entry.\n    NAME: " + entry.name);
    }
  }
  if (!entry.isFile) {
    fs::create_directories(target);
    return;
  }
  fs::create_directories(target.parent_path());
  const auto written = AtomicFile::write(target, entry.content);
  if (written.failed()) throw ArchiveStepError(written.error());
}

bool ArchiveProcessor::importTar(const fs::path& tarFile) {
  if (tarFile.empty()) {
    log_.warning(kInvalidPath);
    return false;
  }
  try {
    std::error_code sizeError;
    const auto size = fs::file_size(tarFile, sizeError);
    if (!sizeError && size > kMaxTarBytes) {
      throw ArchiveStepError("The archive is too large: " + std::to_string(size) + " bytes.");
    }
    std::string error;
    const auto bytes = FileBytes::read(tarFile, error);
    if (!bytes) throw ArchiveStepError(error);
    if (bytes->size() > kMaxTarBytes) throw ArchiveStepError("The archive is too large.");
    const auto archive = TarDecoderEx().decodeBytes(*bytes);

    // Every member is checked before the first is written, so a hostile archive writes nothing.
    std::vector<fs::path> targets;
    targets.reserve(archive.entries().size());
    for (const auto& entry : archive.entries()) {
      auto target = targetOf(folder_, entry);
      if (!target) throw ArchiveStepError("The entry lies outside the folder.\n    NAME: " + entry.name);
      targets.push_back(std::move(*target));
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      extract(archive.entries()[i], targets[i]);
      const auto path = targets[i].string();
      log_.debug("Archiving... INPUT FILE EXTRACTED :\nPath:\n    " + path + "\nLength:\n    " +
                 std::to_string(path.size()));
    }
  } catch (const std::exception& error) {
    log_.error(std::string("Archiving... INPUT FILE ERROR :\n    ") + error.what());
    return false;
  }
  log_.info("Archiving... INPUT SUCCESS");
  return true;
}

}  // namespace tavrin
