#include "project/project_setting.h"
#include "core/json/bounded_json.h"

#include <exception>
#include <functional>
#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "project/internal/compact_json_text.h"
#include "project/internal/tuning_json_text.h"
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
  std::vector<const TextBlockForOutput*> blocks;
  blocks.reserve(textblocks.size());
  for (const auto& block : textblocks) blocks.push_back(&block);
  return encodeWith(blocks);
}

namespace {

// Appends the file's bytes to `out`. After each block, `full` (when set) may take what `out` holds
// and empty it, so the text is handed on in pieces instead of standing whole in memory.
void appendFile(const ProjectSetting& setting, const std::vector<const TextBlockForOutput*>& blocks, std::string& out,
                const std::function<void(std::string&)>& full) {
  out += "{\"version\":";
  CompactJsonText::appendString(out, setting.version);
  for (const auto& [key, field] : kPathKeys) {
    const UserDataPath& path = setting.*field;
    if (!hasPath(path)) continue;
    out += ",\"";
    out += key;
    out += "\":";
    CompactJsonText::appendValue(out, path.toJson());
  }
  out += ",\"textblocks\":[";
  bool first = true;
  for (const auto* block : blocks) {
    if (!first) out += ',';
    first = false;
    out += "{\"character\":";
    CompactJsonText::appendString(out, block->character);
    out += ",\"text\":";
    CompactJsonText::appendString(out, block->text);
    out += ",\"imkana\":";
    CompactJsonText::appendString(out, block->imkana);
    out += ",\"tuning\":";
    TuningJsonText::append(out, block->tuning);
    out += '}';
    if (full) full(out);
  }
  out += "]}";
}

}  // namespace

std::string ProjectSetting::encodeWith(const std::vector<const TextBlockForOutput*>& blocks) const {
  // Written piece by piece rather than as one tree: the same bytes as dumping toSlimJson, without a
  // second copy of every block's text in memory. A text cut inside a UTF-8 sequence must not make the
  // project unsavable: the broken bytes are replaced rather than refused.
  std::size_t size = 64;
  // A close guess, so that the text is not moved while it grows: the stored language grows by its
  // escapes, and every mora takes about a hundred bytes.
  for (const auto* block : blocks) {
    size += block->imkana.size() + block->imkana.size() / 4 + block->text.size() + 512;
    for (const auto& sentence : block->tuning.diffDetail.sentenceList()) {
      for (const auto& phrase : sentence.accentList()) size += 128 * phrase.moraList().size();
    }
  }
  std::string out;
  out.reserve(size);
  appendFile(*this, blocks, out, {});
  return out;
}

void ProjectSetting::encodePieces(const std::vector<const TextBlockForOutput*>& blocks, std::size_t pieceSize,
                                  const std::function<void(std::string_view)>& piece) const {
  std::string out;
  out.reserve(pieceSize + pieceSize / 2);
  appendFile(*this, blocks, out, [&](std::string& text) {
    if (text.size() < pieceSize) return;
    piece(text);
    text.clear();
  });
  piece(out);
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

namespace {

using ParseWith = std::function<Json(const Json::parser_callback_t&)>;

ProjectSetting decodeWith(const ParseWith& parse) {
  // The blocks are most of a project file. Each is read into its record as soon as the parser has
  // it and then dropped from the tree, so the whole file never stands in memory as a JSON tree.
  // A block's error is kept and thrown after the checks of the keys before it, as when reading the
  // whole tree.
  std::vector<TextBlockForOutput> blocks;
  std::optional<std::string> blockError;
  bool inBlocks = false;
  std::string rootKey;
  const Json::parser_callback_t takeBlocks = [&](int depth, Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    // A text read as it comes cannot be measured first: its nesting is refused as it opens.
    if ((event == Event::object_start || event == Event::array_start) &&
        static_cast<std::size_t>(depth) >= BoundedJson::maxDepth) {
      throw ProjectSettingFormatError("the document nests deeper than " + std::to_string(BoundedJson::maxDepth) +
                                      " levels");
    }
    if (depth == 1 && event == Event::key) {
      rootKey = parsed.get<std::string>();
      // A repeated key replaces the value before it.
      if (rootKey == "textblocks") {
        blocks.clear();
        blockError.reset();
      }
      return true;
    }
    if (depth == 1 && rootKey == "textblocks" && (event == Event::array_start || event == Event::array_end)) {
      inBlocks = event == Event::array_start;
      return true;
    }
    if (!inBlocks || depth != 2 ||
        (event != Event::object_end && event != Event::array_end && event != Event::value)) {
      return true;
    }
    if (blockError) return false;
    try {
      std::string imkana;
      if (parsed.is_object()) {
        if (auto it = parsed.find("imkana"); it != parsed.end() && it->is_string()) {
          imkana = std::move(it->get_ref<std::string&>());
          *it = nullptr;
        }
      }
      blocks.push_back(TextBlockForOutput::fromJson(parsed));
      if (!imkana.empty()) blocks.back().imkana = std::move(imkana);
    } catch (const std::exception& error) {
      blockError = error.what();
    }
    return false;
  };

  Json json;
  try {
    json = parse(takeBlocks);
  } catch (const std::exception& error) {
    throw ProjectSettingFormatError(std::string("project: not JSON: ") + error.what());
  }
  ProjectSetting result = ProjectSetting::fromJson(json);
  if (blockError) throw ProjectSettingFormatError(std::string("project: ") + *blockError);
  if (json.contains("textblocks") && json["textblocks"].is_array()) result.textblocks = std::move(blocks);
  return result;
}

}  // namespace

ProjectSetting ProjectSetting::decode(const std::string& text) {
  return decodeWith([&](const Json::parser_callback_t& callback) { return BoundedJson::parseWith(text, callback); });
}

ProjectSetting ProjectSetting::decode(std::istream& in) {
  return decodeWith([&](const Json::parser_callback_t& callback) {
    return Json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), callback);
  });
}

}  // namespace tavrin
