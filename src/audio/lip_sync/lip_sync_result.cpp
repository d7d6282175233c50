#include "audio/lip_sync/lip_sync_result.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tavrin {

namespace {

constexpr std::array kMouthTypes{MouthType::none, MouthType::close, MouthType::open, MouthType::A,
                                 MouthType::I,    MouthType::U,     MouthType::E,    MouthType::O};

std::string textAt(const nlohmann::ordered_json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_string()) {
    throw std::invalid_argument(std::string("LipSyncResult: \"") + key + "\" is missing or not a text");
  }
  return found->get<std::string>();
}

}  // namespace

std::string LipSyncResult::toString() const {
  return "LipSyncResult(processType: " + IsolateProcessEnumFunc::toString(processType) +
         ", lipSync: " + tavrin::toString(lipSync) + ")";
}

nlohmann::ordered_json LipSyncResult::toJson() const {
  nlohmann::ordered_json json;
  json["processType"] = std::string(IsolateProcessEnumFunc::name(processType));
  json["lipSync"] = nameOf(lipSync);
  return json;
}

LipSyncResult LipSyncResult::fromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw std::invalid_argument("LipSyncResult: not an object");
  const std::string process = textAt(json, "processType");
  const auto processType = IsolateProcessEnumFunc::fromName(process);
  if (!processType) throw std::invalid_argument("LipSyncResult: unknown processType \"" + process + "\"");
  const std::string mouth = textAt(json, "lipSync");
  for (MouthType type : kMouthTypes) {
    if (nameOf(type) == mouth) return LipSyncResult{*processType, type};
  }
  throw std::invalid_argument("LipSyncResult: unknown lipSync \"" + mouth + "\"");
}

}  // namespace tavrin
