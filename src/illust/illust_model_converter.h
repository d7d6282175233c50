#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "illust/illust_model.h"

namespace tavrin {

// The stored form of an illustration set: {"illustPackage": {"path": file URI}}, or
// {"illustPackage": {}} for a set without a path.
struct IllustModelConverter {
  static nlohmann::ordered_json toJson(const IllustModel& model);
  // Null, or an object without "illustPackage", gives an empty set; otherwise a set loaded from the
  // recorded path (empty when the record holds no "path"). A record that is not a path record throws.
  static std::shared_ptr<const IllustModel> fromJson(const nlohmann::ordered_json& json, LogSink* log);
};

}  // namespace tavrin
