#pragma once

#include <string>
#include <utility>

namespace tavrin {

// Held in memory only and always at its defaults.
struct Morvek6SDKImport {
  bool wdicEnable = true;
  std::string wdicPath = "";
  bool pdicEnable = true;
  std::string pdicPath = "";
  bool sdicEnable = true;
  std::string sdicPath = "";

  std::string toString() const;

  Morvek6SDKImport withWdicEnable(bool value) const {
    auto copy = *this;
    copy.wdicEnable = value;
    return copy;
  }
  Morvek6SDKImport withWdicPath(std::string value) const {
    auto copy = *this;
    copy.wdicPath = std::move(value);
    return copy;
  }
  Morvek6SDKImport withPdicEnable(bool value) const {
    auto copy = *this;
    copy.pdicEnable = value;
    return copy;
  }
  Morvek6SDKImport withPdicPath(std::string value) const {
    auto copy = *this;
    copy.pdicPath = std::move(value);
    return copy;
  }
  Morvek6SDKImport withSdicEnable(bool value) const {
    auto copy = *this;
    copy.sdicEnable = value;
    return copy;
  }
  Morvek6SDKImport withSdicPath(std::string value) const {
    auto copy = *this;
    copy.sdicPath = std::move(value);
    return copy;
  }

  bool operator==(const Morvek6SDKImport&) const = default;
};

}  // namespace tavrin
