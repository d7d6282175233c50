#include "core/files/shared_library.h"

#include <dlfcn.h>

namespace tavrin {

void* SharedLibraryFunc::open(const std::filesystem::path& path, int flags) {
#ifdef TAVRIN_KEEP_LIBRARIES_LOADED
  flags |= RTLD_NODELETE;
#endif
  return ::dlopen(path.c_str(), flags);
}

}  // namespace tavrin
