/*
 * Builds the exception so that what() carries the full text, with the path appended where one is
 * given, while message() keeps the bare message.
 */
#include "engine/internal/morvek/morvek_error.h"

#include <utility>

namespace tavrin {

MorvekError::MorvekError(Kind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind), message_(message) {}

MorvekError::MorvekError(Kind kind, const std::string& message, std::filesystem::path path)
    : std::runtime_error(message + ": " + path.string()), kind_(kind), message_(message), path_(std::move(path)) {}

}  // namespace tavrin
