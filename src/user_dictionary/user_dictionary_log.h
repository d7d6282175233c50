#pragma once

#include <string>

namespace tavrin {

// The part of the application log that the dictionary files write to. UI thread only.
class UserDictionaryLog {
 public:
  virtual ~UserDictionaryLog() = default;
  virtual void warning(const std::string& text) = 0;
  virtual void error(const std::string& text) = 0;
};

}  // namespace tavrin
