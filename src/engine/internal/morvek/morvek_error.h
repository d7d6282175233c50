#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tavrin {

// A failure of the binding itself, raised to the engine worker's code that made the call. Engine
// failures are never raised: they come back as ErrorCode values.
class MorvekError : public std::runtime_error {
 public:
  enum class Kind {
    libraryNotFound,   // no file at the library path: "Dynamic library not found"
    libraryNotOpened,  // a file exists but the loader refused it
    functionNotFound,  // the library lacks a vaxo_ function
    enumUnsupported,   // an engine result outside the ErrorCode table: "Enum Unsupported"
    objectNotCreated,  // a constructor function returned null
    internalError,     // an engine set-up step failed ("Internal Error" / "Internal error")
    invalidText,       // a text that cannot cross: an embedded NUL, invalid UTF-8, a null text
    invalidResult,     // an engine-written block that does not hold together (counts, pointers)
  };

  MorvekError(Kind kind, const std::string& message);
  // For libraryNotFound: the message names the path too, and path() returns it.
  MorvekError(Kind kind, const std::string& message, std::filesystem::path path);

  Kind kind() const { return kind_; }
  const std::string& message() const { return message_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  Kind kind_;
  std::string message_;
  std::filesystem::path path_;
};

}  // namespace tavrin
