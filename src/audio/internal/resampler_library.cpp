#include "audio/internal/resampler_library.h"

#include <dlfcn.h>

#include "core/files/shared_library.h"

namespace tavrin {

ResamplerLibrary::ResamplerLibrary(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) {
    throw ResamplerLibraryError("Dynamic library not found: " + path.string());
  }
  handle_ = SharedLibraryFunc::open(path, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* reason = ::dlerror();
    throw ResamplerLibraryError("Cannot open " + path.string() + ": " + (reason ? reason : "unknown error"));
  }
  getMaxOutLen_ = reinterpret_cast<GetMaxOutLen>(::dlsym(handle_, "get_max_out_len"));
  resample_ = reinterpret_cast<Resample>(::dlsym(handle_, "resampling_16bit_pcm"));
  if (!getMaxOutLen_ || !resample_) {
    ::dlclose(handle_);
    throw ResamplerLibraryError("Resampler functions missing in " + path.string());
  }
}

ResamplerLibrary::~ResamplerLibrary() {
  if (handle_) ::dlclose(handle_);
}

}  // namespace tavrin
