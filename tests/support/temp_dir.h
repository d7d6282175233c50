#pragma once

#include <filesystem>
#include <string>

namespace tavrin::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object dies.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  static void writeFile(const std::filesystem::path& path, const std::string& bytes);
  static std::string readFile(const std::filesystem::path& path);

 private:
  std::filesystem::path path_;
};

}  // namespace tavrin::test
