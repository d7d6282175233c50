#include "voice/illust_model_converter.h"

#include <QUrl>

namespace tavrin {

nlohmann::ordered_json IllustModelConverter::toJson(const IllustModel& model) {
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  if (model.path()) {
    record["path"] = QUrl::fromLocalFile(QString::fromStdString(*model.path())).toString(QUrl::FullyEncoded).toStdString();
  }
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["illustPackage"] = std::move(record);
  return json;
}

std::shared_ptr<const IllustModel> IllustModelConverter::fromJson(const nlohmann::ordered_json& json, VoiceLog* log) {
  if (!json.is_object()) return std::make_shared<const IllustModel>();
  const auto package = json.find("illustPackage");
  if (package == json.end() || !package->is_object()) return std::make_shared<const IllustModel>();
  const auto path = package->find("path");
  if (path == package->end() || !path->is_string()) return std::make_shared<const IllustModel>();
  const QUrl url(QString::fromStdString(path->get<std::string>()));
  if (!url.isLocalFile()) return std::make_shared<const IllustModel>();
  return std::make_shared<const IllustModel>(url.toLocalFile().toStdString(), log);
}

}  // namespace tavrin
