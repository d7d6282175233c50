#pragma once

#include <filesystem>
#include <memory>

#include "engine/internal/morvek/dynamic_library.h"

namespace tavrin {

// The frame every engine call runs in, one per engine worker: the engine library's path and the
// opened library. Each look-up first checks that the file is still there, so a call made with no
// path, or after the file was removed, fails with "Dynamic library not found" and the path.
// Thread: the engine worker only.
class MorvekBinding {
 public:
  // An empty path is allowed: every call then fails at the file check.
  explicit MorvekBinding(std::filesystem::path libraryPath);

  const std::filesystem::path& libraryPath() const { return libraryPath_; }

  // The opened library; opened on first use and kept for the binding's life.
  std::shared_ptr<DynamicLibrary> library();

  template <typename F>
  typename F::Pointer function() {
    return reinterpret_cast<typename F::Pointer>(library()->symbol(F::name));
  }

 private:
  std::filesystem::path libraryPath_;
  std::shared_ptr<DynamicLibrary> library_;
};

}  // namespace tavrin
