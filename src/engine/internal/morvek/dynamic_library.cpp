#include "engine/internal/morvek/dynamic_library.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

#include "core/files/shared_library.h"
#include "engine/internal/morvek/morvek_error.h"

namespace tavrin {

std::shared_ptr<DynamicLibrary> DynamicLibrary::open(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    throw MorvekError(MorvekError::Kind::libraryNotFound, "Dynamic library not found", path);
  }
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  // RTLD_NODELETE: the engine keeps state behind the handles it gave out (and may have started
  // its own helpers), so its code must not be unmapped while the process runs.
  void* handle = SharedLibraryFunc::open(absolute, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* reason = ::dlerror();
    throw MorvekError(MorvekError::Kind::libraryNotOpened,
                      std::string("Dynamic library could not be opened: ") + (reason ? reason : "unknown reason"));
  }
  return std::shared_ptr<DynamicLibrary>(new DynamicLibrary(handle, absolute));
}

DynamicLibrary::DynamicLibrary(void* handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}

DynamicLibrary::~DynamicLibrary() { ::dlclose(handle_); }

void* DynamicLibrary::symbol(const std::string& name) const {
  ::dlerror();
  void* address = ::dlsym(handle_, name.c_str());
  if (!address) {
    throw MorvekError(MorvekError::Kind::functionNotFound, "Engine function not found: " + name);
  }
  return address;
}

}  // namespace tavrin
