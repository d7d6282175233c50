#include "illust/illust_model_converter.h"

#include <nlohmann/json.hpp>

#include "core/paths/user_data_path.h"

namespace tavrin {

nlohmann::ordered_json IllustModelConverter::toJson(const IllustModel& model) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["illustPackage"] = UserDataPath{model.path()}.toJson();
  return json;
}

std::shared_ptr<const IllustModel> IllustModelConverter::fromJson(const nlohmann::ordered_json& json, LogSink* log) {
  if (!json.is_object()) return std::make_shared<const IllustModel>();
  const auto package = json.find("illustPackage");
  if (package == json.end()) return std::make_shared<const IllustModel>();
  const UserDataPath record = UserDataPath::fromJson(*package);
  if (!record.path) return std::make_shared<const IllustModel>();
  return std::make_shared<const IllustModel>(*record.path, log);
}

}  // namespace tavrin
