#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// A key or text handed to the engine as NUL-terminated UTF-8, alive for one call.
class NativeText {
 public:
  // Throws MorvekError (invalidText) for a text with an embedded NUL: the engine would read only
  // the part before it, so a key or path would silently name something else.
  explicit NativeText(std::string_view text);

  const char* get() const { return text_.c_str(); }

 private:
  std::string text_;
};

}  // namespace tavrin
