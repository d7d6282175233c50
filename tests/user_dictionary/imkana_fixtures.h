#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fake_user_dictionary_engine.h"
#include "user_dictionary/phrase_entry.h"
#include "user_dictionary/symbol_pause_entry.h"

namespace tavrin::test {

using Json = nlohmann::ordered_json;

// A sentence of one accent phrase over the given morae, ending with the sentence-end pause.
inline Json sentenceOf(const std::vector<std::string>& morae, Json controls = Json::array()) {
  Json timeline = Json::array();
  for (const auto& mora : morae) timeline.push_back(Json{{"type", "mora"}, {"mora", mora}});
  timeline.push_back(Json{{"type", "pause"}, {"pause", "eos"}});
  return Json{{"bos", "S"},
              {"eos", "F"},
              {"timeline", timeline},
              {"accents", Json::array({Json{{"begin", 0}, {"accentUp", 1}, {"accentDown", 1}, {"bound", "|0"}}})},
              {"controls", std::move(controls)}};
}

// One stored phrase entry line, as the fake engine would have encoded it.
inline std::string phraseLine(const std::string& keyword, const Json& sentence, const char* bound = "$2_2",
                              const char* matchmode = "boundary") {
  const auto stored = Json::parse(FakeUserDictionaryEngine::storedFormOf(PhraseEntry::plainDocument(sentence)));
  return Json{
      {"keyword", keyword}, {"replace", {{"imkana", stored}, {"bound", {bound, bound}}}}, {"matchmode", matchmode}}
      .dump();
}

// One stored symbol-pause entry line.
inline std::string symbolLine(const std::string& symbol, int milliseconds) {
  const auto stored =
      Json::parse(FakeUserDictionaryEngine::storedFormOf(SymbolPauseEntry::plainDocument(milliseconds)));
  return Json{{"keyword", symbol}, {"replace", {{"imkana", stored}, {"bound", {"|0", "|0"}}}}, {"matchmode", "any"}}
      .dump();
}

}  // namespace tavrin::test
