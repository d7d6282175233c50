#pragma once

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

// Interim copy of core's path-list converter; see path_to_json_converter.h.

namespace tavrin::interim {

// A list of paths as a JSON array of URI texts, in order.
struct PathListToJsonConverter {
  static nlohmann::ordered_json toJson(const std::vector<std::filesystem::path>& paths);

  // Throws std::invalid_argument unless `json` is an array of texts that are all local file URIs.
  static std::vector<std::filesystem::path> fromJson(const nlohmann::ordered_json& json);
};

}  // namespace tavrin::interim
