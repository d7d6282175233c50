#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tavrin {

// An entry made from stored or typed text, or the message that names why it could not be made.
template <typename T>
struct EntryOutcome {
  std::optional<T> entry;
  std::string error;

  bool ok() const { return entry.has_value(); }

  static EntryOutcome made(T value) { return EntryOutcome{std::move(value), {}}; }
  static EntryOutcome failed(std::string message) { return EntryOutcome{std::nullopt, std::move(message)}; }
};

}  // namespace tavrin
