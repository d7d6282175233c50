#pragma once

#include <filesystem>

namespace tavrin {

// Opening the outside libraries the editor loads by path (engine, resampler, PortAudio).
namespace SharedLibraryFunc {

// dlopen(path, flags). Sanitizer builds add RTLD_NODELETE, so a library stays mapped after its
// last dlclose: LeakSanitizer, which scans at exit, then still sees the library's globals (what
// they point to is not a leak) and names the library's frames in what it reports.
// nullptr when the library cannot be opened; dlerror() tells why.
void* open(const std::filesystem::path& path, int flags);

}  // namespace SharedLibraryFunc

}  // namespace tavrin
