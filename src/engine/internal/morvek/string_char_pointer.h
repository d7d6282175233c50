#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace tavrin {

struct CFreeDeleter {
  void operator()(char* block) const { std::free(block); }
};

// A path block from the C allocator, freed when the owner goes, i.e. right after the engine
// call it was made for (the engine copies what it keeps).
using NativeCharPointer = std::unique_ptr<char, CFreeDeleter>;

struct StringCharPointer {
  // The path's bytes in the system's native encoding plus one NUL. On Linux file names are byte
  // strings and the editor's texts are UTF-8, so the bytes pass unchanged. Throws MorvekError
  // (invalidText) for an embedded NUL.
  static NativeCharPointer toNativeCharPointer(std::string_view path);

  // An engine-owned NUL-terminated UTF-8 text, copied; a null pointer reads as "".
  static std::string fromNative(const char* text);
};

}  // namespace tavrin
