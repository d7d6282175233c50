/*
 * Copies paths into malloc blocks for the engine and engine texts back into std::string, so
 * neither side depends on the other's memory.
 */
#include "engine/internal/morvek/string_char_pointer.h"

#include <cstring>
#include <new>

#include "engine/internal/morvek/morvek_error.h"

namespace tavrin {

NativeCharPointer StringCharPointer::toNativeCharPointer(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) {
    throw MorvekError(MorvekError::Kind::invalidText, "Path for the engine holds a NUL character");
  }
  // One extra byte holds the NUL: "abc" takes 4 bytes, and an empty path still gets a block of 1.
  NativeCharPointer block(static_cast<char*>(std::malloc(path.size() + 1)));
  if (!block) throw std::bad_alloc();
  std::memcpy(block.get(), path.data(), path.size());
  block.get()[path.size()] = '\0';
  return block;
}

std::string StringCharPointer::fromNative(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace tavrin
