#include "user_dictionary/phrase_entry.h"
#include "core/json/bounded_json.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "user_dictionary/internal/imkana_sentence.h"
#include "user_dictionary/internal/revert_tag_patterns.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

struct RevertRule {
  RevertKind kind;
  std::array<const char*, 2> absoluteForms;  // a tag containing either sets an absolute value
  const char* revertTag;
  bool PhraseEntryTailRevertInfo::*flag;
};

const std::array<RevertRule, 5> kRevertRules = {{
    {RevertKind::volume,
     {"VOLUME abslevel", "Vol abslevel"},
     "VOLUME revert",
     &PhraseEntryTailRevertInfo::isVolumeRevert},
    {RevertKind::speed, {"RATE absspeed", "Spd absspeed"}, "RATE revert", &PhraseEntryTailRevertInfo::isSpeedRevert},
    {RevertKind::pitch, {"PITCH abslevel", "Pit abslevel"}, "PITCH revert", &PhraseEntryTailRevertInfo::isPitchRevert},
    {RevertKind::emph, {"EMPH abslevel", "EMPH abslevel"}, "EMPH revert", &PhraseEntryTailRevertInfo::isEmphRevert},
    {RevertKind::style, {"STYLE color", "STYLE color"}, "STYLE revert", &PhraseEntryTailRevertInfo::isStyleRevert},
}};

bool sentenceSets(const Json& controls, const RevertRule& rule) {
  for (const auto& control : controls) {
    const auto tags = control.find("tags");
    if (tags == control.end() || !tags->is_array()) continue;
    for (const auto& tag : *tags) {
      if (!tag.is_string()) continue;
      const auto& text = tag.get_ref<const std::string&>();
      for (const auto* form : rule.absoluteForms) {
        if (text.find(form) != std::string::npos) return true;
      }
    }
  }
  return false;
}

}  // namespace

Json PhraseEntry::defaultSentence() {
  return Json{{"bos", "S"},
              {"eos", "F"},
              {"timeline", Json::array({Json{{"type", "pause"}, {"pause", "eos"}}})},
              {"accents", Json::array()},
              {"controls", Json::array()}};
}

PhraseEntry::PhraseEntry(int index, std::string headline, Json sentence)
    : UserDicEntry{index, std::move(headline)}, sentence_(std::move(sentence)) {}

PhraseEntry PhraseEntry::withIndex(int index) const {
  auto copy = *this;
  copy.index = index;
  return copy;
}

PhraseEntry PhraseEntry::withHeadline(std::string headline) const {
  auto copy = *this;
  copy.headline = std::move(headline);
  return copy;
}

PhraseEntry PhraseEntry::withSentence(Json sentence) const {
  auto copy = *this;
  copy.sentence_ = std::move(sentence);
  return copy;
}

PhraseEntry PhraseEntry::withTailRevert(TailRevert tailRevert) const {
  auto copy = *this;
  copy.enableTailRevert_ = tailRevert == TailRevert::enabled;
  return copy;
}

PhraseEntry PhraseEntry::withTailRevertInfo(PhraseEntryTailRevertInfo info) const {
  auto copy = *this;
  copy.tailRevertInfo_ = info;
  return copy;
}

PhraseEntry PhraseEntry::from(const PhraseEntry& entry) {
  return PhraseEntry(entry.index, entry.headline, entry.sentence_);
}

QCoro::Task<EntryOutcome<PhraseEntry>> PhraseEntry::fromMorvek(UserDictionaryEngine& engine, int index,
                                                               std::string json) {
  std::string headline;
  std::string stored;
  try {
    const auto object = BoundedJson::parse(json);
    if (!object.is_object()) co_return EntryOutcome<PhraseEntry>::failed("entry is not a JSON object");
    const auto keyword = object.find("keyword");
    if (keyword == object.end() || !keyword->is_string()) {
      co_return EntryOutcome<PhraseEntry>::failed("\"keyword\" is not a text");
    }
    const auto replace = object.find("replace");
    if (replace == object.end() || !replace->is_object() || !replace->contains("imkana") ||
        !replace->at("imkana").is_object()) {
      co_return EntryOutcome<PhraseEntry>::failed("\"replace\".\"imkana\" is not an object");
    }
    headline = keyword->get<std::string>();
    stored = replace->at("imkana").dump();
  } catch (const std::exception& e) {
    co_return EntryOutcome<PhraseEntry>::failed(e.what());
  }

  const auto plain = co_await engine.decodeImStr(stored);
  if (!plain.ok()) co_return EntryOutcome<PhraseEntry>::failed(plain.error);

  try {
    const auto document = BoundedJson::parse(plain.text);
    const auto& sentence = document.at("body").at("sentences").at(0);
    if (const auto problem = ImkanaSentence::problem(sentence)) co_return EntryOutcome<PhraseEntry>::failed(*problem);
    const auto info = PhraseEntryTailRevertInfo::fromSentenceJsonMap(sentence);
    co_return EntryOutcome<PhraseEntry>::made(
        PhraseEntry(index, std::move(headline), ImkanaSentence::withoutEmptyAccents(sentence))
            .withTailRevertInfo(info));
  } catch (const std::exception& e) {
    co_return EntryOutcome<PhraseEntry>::failed(e.what());
  }
}

std::string PhraseEntry::plainDocument(const Json& sentence) {
  const Json document = {{"header", {{"contentType", "imkana"}, {"version", {1, 0, 0}}, {"encryption", "plain"}}},
                         {"body", {{"metadata", {{"dialect", "unknown"}}}, {"sentences", Json::array({sentence})}}}};
  return document.dump();
}

QCoro::Task<std::optional<std::string>> PhraseEntry::getJsonString(UserDictionaryEngine& engine, PhraseEntry entry) {
  std::string plain;
  try {
    plain = plainDocument(entry.sentence_);
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
  const auto stored = co_await engine.encodeImStr(std::move(plain));
  if (!stored.ok()) co_return std::nullopt;
  try {
    const Json object = {{"keyword", entry.headline},
                         {"replace", {{"imkana", BoundedJson::parse(stored.text)}, {"bound", {"$2_2", "$2_2"}}}},
                         {"matchmode", "boundary"}};
    co_return object.dump();
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
}

Json PhraseEntry::addRevertTag(Json sentence, const PhraseEntryTailRevertInfo& info) {
  const auto controls = sentence.find("controls");
  if (controls == sentence.end() || !controls->is_array() || controls->empty()) return sentence;
  const auto timeline = sentence.find("timeline");
  const int64_t tail =
      (timeline != sentence.end() && timeline->is_array() ? static_cast<int64_t>(timeline->size()) : 0) - 1;

  std::vector<const RevertRule*> due;
  for (const auto& rule : kRevertRules) {
    if (info.*(rule.flag) && sentenceSets(*controls, rule)) due.push_back(&rule);
  }
  if (due.empty()) return sentence;

  Json* tailControl = nullptr;
  for (auto& control : *controls) {
    const auto position = control.find("position");
    if (position != control.end() && position->is_number_integer() && position->get<int64_t>() == tail) {
      tailControl = &control;
      break;
    }
  }
  if (!tailControl) {
    controls->push_back(Json{{"position", tail}, {"tags", Json::array()}});
    tailControl = &controls->back();
  }
  auto& tags = (*tailControl)["tags"];
  if (!tags.is_array()) tags = Json::array();
  for (const auto* rule : due) {
    Json kept = Json::array();
    for (const auto& tag : tags) {
      if (!(tag.is_string() && RevertTagPatterns::matches(rule->kind, tag.get_ref<const std::string&>()))) {
        kept.push_back(tag);
      }
    }
    kept.push_back(rule->revertTag);
    tags = std::move(kept);
  }
  return sentence;
}

}  // namespace tavrin
