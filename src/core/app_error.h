#pragma once

#include <stdexcept>
#include <string>

namespace tavrin {

// Errors that conversions, configuration and controllers raise to their callers. The message is
// the system's own text (often Japanese) and is meant to be logged or shown as it stands.
class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An operation this build or this record does not support.
class UnsupportedError : public AppError {
 public:
  using AppError::AppError;
};

// An argument (a configuration text, a version, a file's content...) that cannot be used.
class ArgumentError : public AppError {
 public:
  using AppError::AppError;
};

// An index outside a list.
class RangeError : public ArgumentError {
 public:
  using ArgumentError::ArgumentError;
};

// A call in the wrong state: a value read before it was set, set twice, a closed log.
class StateError : public AppError {
 public:
  using AppError::AppError;
};

}  // namespace tavrin
