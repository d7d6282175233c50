#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace tavrin::test {

// The bytes of a golden project file kept beside the project tests.
inline std::string projectGolden(const std::string& name) {
  std::ifstream in(std::string(TAVRIN_PROJECT_GOLDEN_DIR) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace tavrin::test
