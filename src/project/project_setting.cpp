#include "project/project_setting.h"
#include "core/json/bounded_json.h"

#include <exception>
#include <utility>

#include "project/internal/compact_json_text.h"
#include "project/project_setting_format_error.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

struct PathKey {
  const char* key;
  UserDataPath ProjectSetting::*field;
};

// In file order; "textblocks" follows them.
constexpr PathKey kPathKeys[] = {
    {"mastercontrol", &ProjectSetting::mastercontrol},
    {"vpcx", &ProjectSetting::vpcx},
    {"wdic", &ProjectSetting::wdic},
    {"pdic", &ProjectSetting::pdic},
    {"sdic", &ProjectSetting::sdic},
    {"wdic_en-US", &ProjectSetting::wdicEnUS},
    {"wdic_zh-CN", &ProjectSetting::wdicZhCN},
    {"morvassets", &ProjectSetting::morvassets},
    {"externalAudio", &ProjectSetting::externalAudio},
    {"pclip", &ProjectSetting::pclip},
};

bool hasPath(const UserDataPath& path) { return path.path.has_value() && !path.path->empty(); }

Json toJsonWith(const ProjectSetting& setting, bool slim) {
  Json json = Json::object();
  json["version"] = setting.version;
  for (const auto& [key, field] : kPathKeys) {
    const UserDataPath& path = setting.*field;
    if (slim && !hasPath(path)) continue;
    json[key] = path.toJson();
  }
  Json blocks = Json::array();
  for (const auto& block : setting.textblocks) blocks.push_back(block.toJson());
  json["textblocks"] = std::move(blocks);
  return json;
}

}  // namespace

Json ProjectSetting::toJson() const { return toJsonWith(*this, false); }

Json ProjectSetting::toSlimJson() const { return toJsonWith(*this, true); }

std::string ProjectSetting::encode() const {
  // Written piece by piece rather than as one tree: the same bytes as dumping toSlimJson, without a
  // second copy of every block's text in memory. A text cut inside a UTF-8 sequence must not make the
  // project unsavable: the broken bytes are replaced rather than refused.
  std::size_t size = 64;
  for (const auto& block : textblocks) size += block.imkana.size() + block.text.size() + 512;
  std::string out;
  out.reserve(size);
  out += "{\"version\":";
  CompactJsonText::appendString(out, version);
  for (const auto& [key, field] : kPathKeys) {
    const UserDataPath& path = this->*field;
    if (!hasPath(path)) continue;
    out += ",\"";
    out += key;
    out += "\":";
    CompactJsonText::appendValue(out, path.toJson());
  }
  out += ",\"textblocks\":[";
  bool first = true;
  for (const auto& block : textblocks) {
    if (!first) out += ',';
    first = false;
    out += "{\"character\":";
    CompactJsonText::appendString(out, block.character);
    out += ",\"text\":";
    CompactJsonText::appendString(out, block.text);
    out += ",\"imkana\":";
    CompactJsonText::appendString(out, block.imkana);
    out += ",\"tuning\":";
    CompactJsonText::appendValue(out, block.tuning.toJson());
    out += '}';
  }
  out += "]}";
  return out;
}

ProjectSetting ProjectSetting::fromJson(const Json& json) {
  if (!json.is_object()) throw ProjectSettingFormatError("project: the root is not an object");
  ProjectSetting result;
  auto version = json.find("version");
  if (version == json.end() || !version->is_string())
    throw ProjectSettingFormatError("project: \"version\" is not a text");
  result.version = version->get<std::string>();

  for (const auto& [key, field] : kPathKeys) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) continue;
    if (!it->is_object()) throw ProjectSettingFormatError(std::string("project: \"") + key + "\" is not an object");
    try {
      result.*field = UserDataPath::fromJson(*it);
    } catch (const std::exception& error) {
      throw ProjectSettingFormatError(std::string("project: \"") + key + "\": " + error.what());
    }
  }

  if (auto it = json.find("textblocks"); it != json.end() && !it->is_null()) {
    if (!it->is_array()) throw ProjectSettingFormatError("project: \"textblocks\" is not a list");
    result.textblocks.reserve(it->size());
    for (const auto& block : *it) {
      try {
        result.textblocks.push_back(TextBlockForOutput::fromJson(block));
      } catch (const std::exception& error) {
        throw ProjectSettingFormatError(std::string("project: ") + error.what());
      }
    }
  }
  return result;
}

ProjectSetting ProjectSetting::decode(const std::string& text) {
  Json json;
  try {
    json = BoundedJson::parse(text);
  } catch (const std::exception& error) {
    throw ProjectSettingFormatError(std::string("project: not JSON: ") + error.what());
  }
  // The stored intermediate language is most of a project file: moved out of the tree, not copied.
  std::vector<std::string> imkanas;
  if (auto blocks = json.is_object() ? json.find("textblocks") : json.end();
      blocks != json.end() && blocks->is_array()) {
    imkanas.resize(blocks->size());
    for (std::size_t i = 0; i < blocks->size(); ++i) {
      auto& block = (*blocks)[i];
      if (!block.is_object()) continue;
      if (auto imkana = block.find("imkana"); imkana != block.end() && imkana->is_string()) {
        imkanas[i] = std::move(imkana->get_ref<std::string&>());
        *imkana = nullptr;
      }
    }
  }
  ProjectSetting result = fromJson(json);
  for (std::size_t i = 0; i < imkanas.size() && i < result.textblocks.size(); ++i) {
    if (!imkanas[i].empty()) result.textblocks[i].imkana = std::move(imkanas[i]);
  }
  return result;
}

}  // namespace tavrin
