/*
 * Checks at each look-up that the library file exists, opens it on the first one and hands out the
 * same shared handle afterwards.
 */
#include "engine/internal/morvek/morvek_binding.h"

#include <system_error>
#include <utility>

#include "engine/internal/morvek/morvek_error.h"

namespace tavrin {

MorvekBinding::MorvekBinding(std::filesystem::path libraryPath) : libraryPath_(std::move(libraryPath)) {}

std::shared_ptr<DynamicLibrary> MorvekBinding::library() {
  std::error_code ec;
  // With the error_code overload a failed file query does not throw a filesystem error; it counts
  // as a missing file.
  if (libraryPath_.empty() || !std::filesystem::is_regular_file(libraryPath_, ec)) {
    throw MorvekError(MorvekError::Kind::libraryNotFound, "Dynamic library not found", libraryPath_);
  }
  if (!library_) library_ = DynamicLibrary::open(libraryPath_);
  return library_;
}

}  // namespace tavrin
