#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin::test {

// Builds intermediate-language documents for tests, in the form the editor writes them.
struct PhraseSpec {
  PhraseSpec(std::vector<std::string> moraTexts, int up, int down, std::string pauseSymbol = "")
      : moras(std::move(moraTexts)), accentUp(up), accentDown(down), pause(std::move(pauseSymbol)) {}

  std::vector<std::string> moras;
  int accentUp = 0;
  int accentDown = 0;
  std::string pause;                                 // pause symbol after the phrase; "" none
  std::map<int, std::vector<std::string>> moraTags;  // tags by mora index within the phrase
  std::vector<std::string> pauseTags;                // tags on the pause element
  std::vector<std::string> devoice;                  // per mora; empty: "auto"
};

struct SentenceSpec {
  std::vector<PhraseSpec> phrases;
  std::string eos = "F";
};

inline nlohmann::ordered_json sentenceJson(const SentenceSpec& s) {
  using Json = nlohmann::ordered_json;
  Json timeline = Json::array(), accents = Json::array(), controls = Json::array();
  for (const auto& p : s.phrases) {
    const int begin = static_cast<int>(timeline.size());
    for (size_t m = 0; m < p.moras.size(); ++m) {
      const std::string dv = m < p.devoice.size() ? p.devoice[m] : "auto";
      timeline.push_back({{"type", "mora"}, {"mora", p.moras[m]}, {"devoice", dv}});
      if (auto it = p.moraTags.find(static_cast<int>(m)); it != p.moraTags.end()) {
        controls.push_back({{"position", begin + static_cast<int>(m)}, {"tags", it->second}});
      }
    }
    if (!p.pause.empty() || !p.pauseTags.empty()) {
      if (!p.pauseTags.empty()) controls.push_back({{"position", timeline.size()}, {"tags", p.pauseTags}});
      timeline.push_back({{"type", "pause"}, {"pause", p.pause}});
    }
    accents.push_back({{"begin", begin}, {"accentUp", p.accentUp}, {"accentDown", p.accentDown}, {"bound", "|0"}});
  }
  return Json{{"bos", "S"}, {"eos", s.eos}, {"timeline", timeline}, {"accents", accents}, {"controls", controls}};
}

inline std::string imkana(const std::vector<SentenceSpec>& sentences) {
  using Json = nlohmann::ordered_json;
  Json list = Json::array();
  for (const auto& s : sentences) list.push_back(sentenceJson(s));
  Json doc{{"header", {{"contentType", "imkana"}, {"version", {1, 0, 0}}, {"encryption", "plain"}}},
           {"body", {{"sentences", list}}}};
  return doc.dump();
}

}  // namespace standin::test
