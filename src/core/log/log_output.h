#pragma once

#include <string>
#include <vector>

namespace tavrin {

// Receives the printed lines of each entry that passes the filter.
class LogOutput {
 public:
  virtual ~LogOutput() = default;
  virtual void output(const std::vector<std::string>& lines) = 0;
  virtual void destroy() {}
};

}  // namespace tavrin
