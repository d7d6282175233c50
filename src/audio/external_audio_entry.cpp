/*
 * Checks whether a key can stand in an audio control tag, and builds the JSON dictionary entry
 * that swaps a keyword for that tag. The tag goes into an otherwise empty sentence, the engine
 * encodes it, and the result is nested in the entry. getJsonString does not call keyRefusal, so a
 * key has to be checked beforehand.
 */
#include "audio/external_audio_entry.h"

#include <QString>

#include <nlohmann/json.hpp>

#include "user_dictionary/phrase_entry.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kLogHead = "ExternalAudioEntry.getJsonString:\n    ";

// Characters that delimit a tag or its parameters.
constexpr std::string_view kTagSyntax = "()\"=";

}  // namespace

std::optional<std::string> ExternalAudioEntry::keyRefusal(const std::string& key) {
  for (const char32_t c : QString::fromStdString(key).toUcs4()) {
    if (QChar::isSpace(c)) return "the key holds a blank";
    if (QChar::category(c) == QChar::Other_Control) return "the key holds a control character";
    // The range test comes before the narrowing cast: U+0128 would otherwise shrink to 0x28 and
    // pass for "(".
    if (c < 0x80 && kTagSyntax.find(static_cast<char>(c)) != std::string_view::npos) {
      return std::string("the key holds the tag character ") + static_cast<char>(c);
    }
  }
  return std::nullopt;
}

// `entry` is held by value across the suspension; `engine` and `log` are references and must
// outlive the task.
QCoro::Task<std::optional<std::string>> ExternalAudioEntry::getJsonString(ExternalAudioEngine& engine, LogSink& log,
                                                                          ExternalAudioEntry entry) {
  const Json sentence = {{"bos", "S"},
                         {"eos", "F"},
                         {"timeline", Json::array({Json{{"type", "pause"}, {"pause", "eos"}}})},
                         {"accents", Json::array()},
                         {"controls", Json::array({Json{{"position", 0}, {"tags", Json::array({entry.tag()})}}})}};
  std::string plain = PhraseEntry::plainDocument(sentence);
  log.debug(kLogHead + plain);
  const ImStrReply stored = co_await engine.encodeImStr(std::move(plain));
  if (!stored.ok()) co_return std::nullopt;
  Json imkana;
  try {
    // Parsing lets the stored form nest as JSON instead of an escaped string; unparsable text
    // yields nothing, like a failed encoding.
    imkana = Json::parse(stored.text);
  } catch (const Json::exception&) {
    co_return std::nullopt;
  }
  const Json object = {{"keyword", entry.headline},
                       {"replace", {{"imkana", std::move(imkana)}, {"bound", Json::array({"|0", "|0"})}}},
                       {"matchmode", "any"}};
  std::string json = object.dump();
  log.debug(kLogHead + json);
  co_return json;
}

}  // namespace tavrin
