#include "voice/voice_asset.h"

#include <nlohmann/json.hpp>

#include "illust/illust_model_converter.h"

namespace tavrin {

VoiceAsset::VoiceAsset(std::string dicName, std::string dicPath, TtsEngineEnum engine, int f0,
                       std::shared_ptr<const IllustModel> illust, VoiceDicInfo info)
    : dicName_(std::move(dicName)),
      dicPath_(std::move(dicPath)),
      engine_(engine),
      f0_(f0),
      illust_(illust ? std::move(illust) : std::make_shared<const IllustModel>()),
      info_(std::move(info)) {}

VoiceAsset VoiceAsset::fromDicName(const std::string& key) {
  return VoiceAsset(key, "", TtsEngineEnum::morvek, defaultF0, std::make_shared<const IllustModel>(), VoiceDicInfo());
}

VoiceAsset VoiceAsset::withDicPath(std::string value) const {
  VoiceAsset copy = *this;
  copy.dicPath_ = std::move(value);
  return copy;
}

VoiceAsset VoiceAsset::withIllust(std::shared_ptr<const IllustModel> value) const {
  return VoiceAsset(dicName_, dicPath_, engine_, f0_, std::move(value), info_);
}

VoiceAsset VoiceAsset::withInfo(VoiceDicInfo value) const {
  VoiceAsset copy = *this;
  copy.info_ = std::move(value);
  return copy;
}

nlohmann::ordered_json VoiceAsset::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["dicName"] = dicName_;
  json["dicPath"] = dicPath_;
  json["engine"] = engineText(engine_);
  json["f0"] = f0_;
  json["illust"] = IllustModelConverter::toJson(*illust_);
  json["info"] = info_.toJson();
  return json;
}

}  // namespace tavrin
