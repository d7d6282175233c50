#include "render.h"

#include <nlohmann/json.hpp>

namespace tavrin::test {

std::string renderSentence(const nlohmann::ordered_json& sentence) {
  const auto& timeline = sentence.at("timeline");
  const auto& accents = sentence.at("accents");
  std::string out;
  for (size_t k = 0; k < accents.size(); ++k) {
    const size_t begin = accents[k].at("begin").get<size_t>();
    const size_t end = k + 1 < accents.size() ? accents[k + 1].at("begin").get<size_t>() : timeline.size();
    const int down = accents[k].at("accentDown").get<int>();
    if (k > 0) out += ' ';
    int mora = 0;
    for (size_t i = begin; i < end; ++i) {
      const auto& element = timeline[i];
      if (element.at("type") == "mora") {
        out += element.at("mora").get<std::string>();
        if (element.value("devoice", std::string("auto")) == "D") out += '*';
        if (++mora == down) out += '\'';
      } else if (element.at("pause") != "eos") {
        out += "[" + element.at("pause").get<std::string>() + "]";
      }
    }
  }
  if (sentence.at("eos") == "R") out += '?';
  return out;
}

std::string renderDocument(const nlohmann::ordered_json& document) {
  std::string out;
  for (const auto& sentence : document.at("body").at("sentences")) {
    if (!out.empty()) out += " | ";
    out += renderSentence(sentence);
  }
  return out;
}

}  // namespace tavrin::test
