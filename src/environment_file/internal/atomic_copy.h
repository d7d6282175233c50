#pragma once

#include <filesystem>

namespace tavrin::environment_file_internal {

// Copies the regular file `source` over `target` through AtomicFile, a buffer at a time: the target
// is whole, old or new, whatever happens. Throws std::runtime_error with the reason when the source
// is no readable regular file or the target cannot be written. Creates no folders. Any thread.
void atomicCopy(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace tavrin::environment_file_internal
