/*
 * Builds the JSON text in one pass over the utterance. Each mora is looked up through
 * MoraSoundFunc, with the last vowel carried along inside a sentence so that a long-vowel mark can
 * be resolved. Moras whose devoicing was left open are decided here by looking one item ahead, so
 * the order of items affects the result.
 */
#include "synth/imphoneme_writer.h"

#include <nlohmann/json.hpp>

#include "synth/mora_sound.h"

namespace standin {

namespace {

// A normal ending is written as "F", even if the document read used another code for it.
const char* endName(SentenceEnd e) {
  switch (e) {
    case SentenceEnd::question:
      return "R";
    case SentenceEnd::call:
      return "H";
    case SentenceEnd::assertive:
      return "A";
    case SentenceEnd::normal:
      break;
  }
  return "F";
}

const char* pauseName(ProsodyPause k) {
  switch (k) {
    case ProsodyPause::breathing:
      return "breathing";
    case ProsodyPause::middle:
      return "middle";
    case ProsodyPause::long_:
      return "long";
    case ProsodyPause::eos:
      return "eos";
    case ProsodyPause::none:
      break;
  }
  return "none";
}

}  // namespace

std::string ImPhonemeWriter::toJson(const ProsodyUtterance& utterance) {
  using Json = nlohmann::ordered_json;
  Json sentences = Json::array();
  for (const auto& s : utterance.sentences) {
    Json elements = Json::array();
    std::string previousVowel;
    for (size_t i = 0; i < s.items.size(); ++i) {
      const ProsodyItem& item = s.items[i];
      Json e;
      e["position"] = item.timelineIndex;
      switch (item.kind) {
        case ProsodyItemKind::mora: {
          // A kana text the inventory does not know is still written, with an empty phoneme list,
          // instead of failing the document.
          const auto sound = MoraSoundFunc::find(item.mora.kana, previousVowel).value_or(MoraSound{});
          // The nasal does not replace the remembered vowel. This runs before the look-ahead
          // below, so a following long-vowel mark is resolved with the current mora's vowel.
          if (!sound.vowel.empty() && sound.vowel != "N") previousVowel = sound.vowel;
          Json phonemes = Json::array();
          if (!sound.consonant.empty()) phonemes.push_back(sound.consonant);
          if (!sound.vowel.empty()) phonemes.push_back(sound.vowel);
          bool devoiced = item.mora.devoice == DevoiceMode::devoiced;
          if (item.mora.devoice == DevoiceMode::automatic) {
            // Only a mora of the same phrase directly after this one counts as next. A pause,
            // silence, audio item or bookmark in between makes this mora count as phrase-final.
            const ProsodyItem* next = i + 1 < s.items.size() && s.items[i + 1].kind == ProsodyItemKind::mora &&
                                              s.items[i + 1].mora.phraseIndex == item.mora.phraseIndex
                                          ? &s.items[i + 1]
                                          : nullptr;
            // A next mora that is not in the inventory also ends up as null and so counts as the
            // end of the phrase.
            const auto nextSound = next ? MoraSoundFunc::find(next->mora.kana, previousVowel) : std::nullopt;
            devoiced = MoraSoundFunc::devoicesAutomatically(sound, nextSound ? &*nextSound : nullptr);
          }
          e["mora"] = item.mora.kana;
          e["phonemes"] = std::move(phonemes);
          e["high"] = item.mora.high;
          e["devoiced"] = devoiced;
          break;
        }
        case ProsodyItemKind::pause:
          e["pause"] = pauseName(item.pause);
          if (item.silenceMs) e["msec"] = *item.silenceMs;
          break;
        case ProsodyItemKind::silence:
          e["silence"] = item.silenceMs.value_or(0);
          break;
        case ProsodyItemKind::audio:
          e["audio"] = item.text;
          break;
        case ProsodyItemKind::bookmark:
          e["bookmark"] = item.text;
          break;
      }
      elements.push_back(std::move(e));
    }
    sentences.push_back(Json{{"eos", endName(s.end)}, {"elements", std::move(elements)}});
  }
  // The doubled braces around "sentences" matter: a list of key and value pairs becomes an object,
  // whereas a single pair of braces would give a two-element array.
  Json doc{{"header", {{"contentType", "imphoneme"}, {"version", {1, 0, 0}}, {"encryption", "plain"}}},
           {"body", {{"sentences", std::move(sentences)}}}};
  return doc.dump();
}

}  // namespace standin
