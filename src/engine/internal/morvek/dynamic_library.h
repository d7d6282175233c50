#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tavrin {

// An opened native library (dlopen). Closed when the last owner lets go; wrappers of engine
// objects share ownership so that the engine's delete functions stay mapped while they run.
class DynamicLibrary {
 public:
  // Throws MorvekError: libraryNotFound ("Dynamic library not found" with the path) when no file
  // is there, libraryNotOpened when the loader refuses it. The path is made absolute first so the
  // loader never searches its own folders for a bare file name.
  static std::shared_ptr<DynamicLibrary> open(const std::filesystem::path& path);

  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Throws MorvekError (functionNotFound) when the library has no such symbol.
  void* symbol(const std::string& name) const;

  const std::filesystem::path& path() const { return path_; }

 private:
  DynamicLibrary(void* handle, std::filesystem::path path);

  void* handle_;
  std::filesystem::path path_;
};

}  // namespace tavrin
