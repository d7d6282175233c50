#pragma once

// Lines of a keyword replacement dictionary, as the tests of the stand-in's analysis write them.
#include <nlohmann/json.hpp>

#include <string>

#include "engine_library.h"

namespace tavrin::test {

// A keyword dictionary entry whose replacement is `sentence`, stored in protected form.
inline std::string keywordEntry(EngineApi::LengthFn protectEncode, const std::string& keyword,
                                const nlohmann::ordered_json& sentence, const std::string& matchMode) {
  using Json = nlohmann::ordered_json;
  Json plain;
  plain["header"] = {{"contentType", "imkana"}, {"version", {1, 0, 0}}, {"encryption", "plain"}};
  plain["body"] = {{"metadata", {{"dialect", "unknown"}}}, {"sentences", {sentence}}};
  const std::string stored = callForText(protectEncode, plain.dump().c_str());
  Json line;
  line["keyword"] = keyword;
  line["replace"] = {{"imkana", Json::parse(stored)}, {"bound", {"|0", "|0"}}};
  line["matchmode"] = matchMode;
  return line.dump();
}

// A sentence of one pause that carries `tag`.
inline nlohmann::ordered_json pauseSentence(const std::string& tag) {
  return {{"bos", "S"},
          {"eos", "F"},
          {"timeline", {{{"type", "pause"}, {"pause", "eos"}}}},
          {"accents", nlohmann::ordered_json::array()},
          {"controls", {{{"position", 0}, {"tags", {tag}}}}}};
}

}  // namespace tavrin::test
