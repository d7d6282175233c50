#include "user_dictionary/symbol_pause_entry.h"
#include "core/json/bounded_json.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "user_dictionary/internal/imkana_sentence.h"

namespace tavrin {

namespace {
using Json = nlohmann::ordered_json;
}  // namespace

SymbolPauseEntry SymbolPauseEntry::make(int index, std::string headline, int pauseLength) {
  SymbolPauseEntry entry;
  entry.index = index;
  entry.headline = std::move(headline);
  entry.pauseLength = pauseLength;
  return entry;
}

SymbolPauseEntry SymbolPauseEntry::withIndex(int newIndex) const { return make(newIndex, headline, pauseLength); }

SymbolPauseEntry SymbolPauseEntry::withHeadline(std::string newHeadline) const {
  return make(index, std::move(newHeadline), pauseLength);
}

SymbolPauseEntry SymbolPauseEntry::withPauseLength(int milliseconds) const {
  return make(index, headline, milliseconds);
}

std::string SymbolPauseEntry::plainDocument(int milliseconds) {
  // Written as the engine expects it, including the one blank after "body":.
  return std::string(R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"plain"},"body": )") +
         R"({"metadata":{"dialect":"unknown"},"sentences":[{"bos":"S","eos":"F","timeline":[{"type":"pause","pause":"eos"}],)" +
         R"("accents":[],"controls":[{"position":0,"tags":["SILENCE msec=)" + std::to_string(milliseconds) +
         R"("]}]}]}})";
}

QCoro::Task<EntryOutcome<SymbolPauseEntry>> SymbolPauseEntry::fromMorvek(UserDictionaryEngine& engine, int index,
                                                                         std::string json) {
  using Outcome = EntryOutcome<SymbolPauseEntry>;
  std::string headline;
  std::string stored;
  try {
    const auto object = BoundedJson::parse(json);
    if (!object.is_object()) co_return Outcome::failed("entry is not a JSON object");
    const auto keyword = object.find("keyword");
    if (keyword == object.end() || !keyword->is_string()) co_return Outcome::failed("\"keyword\" is not a text");
    const auto replace = object.find("replace");
    if (replace == object.end() || !replace->is_object() || !replace->contains("imkana") ||
        !replace->at("imkana").is_object()) {
      co_return Outcome::failed("\"replace\".\"imkana\" is not an object");
    }
    headline = keyword->get<std::string>();
    stored = replace->at("imkana").dump();
  } catch (const std::exception& e) {
    co_return Outcome::failed(e.what());
  }

  const auto plain = co_await engine.decodeImStr(stored);
  if (!plain.ok()) co_return Outcome::failed(plain.error);

  try {
    const auto document = BoundedJson::parse(plain.text);
    const auto& sentence = document.at("body").at("sentences").at(0);
    if (const auto problem = ImkanaSentence::problem(sentence)) co_return Outcome::failed(*problem);
    co_return Outcome::made(make(index, std::move(headline), ImkanaSentence::eosMsec(sentence)));
  } catch (const std::exception& e) {
    co_return Outcome::failed(e.what());
  }
}

QCoro::Task<std::optional<std::string>> SymbolPauseEntry::getJsonString(UserDictionaryEngine& engine,
                                                                        SymbolPauseEntry entry) {
  const auto stored = co_await engine.encodeImStr(plainDocument(entry.pauseLength));
  if (!stored.ok()) co_return std::nullopt;
  try {
    auto imkana = BoundedJson::parse(stored.text);
    if (!imkana.is_object()) co_return std::nullopt;
    const Json object = {{"keyword", entry.headline},
                         {"replace", {{"imkana", std::move(imkana)}, {"bound", {"|0", "|0"}}}},
                         {"matchmode", "any"}};
    co_return object.dump();
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
}

}  // namespace tavrin
