#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace tavrin {

// Stores file paths as URI texts: an absolute path as a file URI ("file:///a%20b"), a relative
// path as a percent-encoded relative reference, the empty path as the empty text.
class PathToJsonConverter {
 public:
  static std::string toJson(const std::string& path);

  // The file path a URI text denotes. Fails with an ArgumentError for a text that is not a URI
  // of a local file (another scheme, a host, a query or fragment, a bad escape).
  static std::string fromJson(const std::string& uri);

  // Null passes through as null.
  static nlohmann::ordered_json toJsonValue(const std::optional<std::string>& path);
  static std::optional<std::string> fromJsonValue(const nlohmann::ordered_json& value);
};

}  // namespace tavrin
