#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/tuning/tuning_data.h"
#include "engine/interlanguage/tuning_data_to_json_converter.h"

namespace tavrin::test {

// Generates tunings in the form a reading gives back: the sentence end's type doubles as
// initialEos, its parameter is empty, style weights have two decimals and every mora that sets a
// style restates all styles set so far, and pauses keep only what the language can say.
class TuningGenerator {
 public:
  explicit TuningGenerator(unsigned seed) : random_(seed) {}

  TuningData next() {
    std::vector<Sentence> sentences;
    styleOrder_.clear();
    const int count = pick(0, 3);
    for (int s = 0; s < count; ++s) sentences.push_back(sentence());
    return TuningData(std::move(sentences));
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
  double value() { return pick(1, 300) / 100.0 + (chance(20) ? 1.0 / 1024 : 0.0); }

  MoraParameter parameter() {
    MoraParameter p;
    if (chance(30)) p = p.withVolume(value());
    if (chance(20)) p = p.withSpeed(value());
    if (chance(20)) p = p.withPitch(value());
    if (chance(10)) p = p.withEmph(value());
    if (chance(25)) {
      static const char* names[] = {"喜び", "怒り", "soft", "bright"};
      const std::string added = names[pick(0, 3)];
      if (std::find(styleOrder_.begin(), styleOrder_.end(), added) == styleOrder_.end()) styleOrder_.push_back(added);
      StyleWeightMap weights;
      for (const auto& name : styleOrder_) weights.set(name, pick(0, 100) / 100.0);
      p = p.withStyles(weights);
    }
    return p;
  }

  Sentence sentence() {
    static const char* kana[] = {"ア", "キョ", "ン", "ー", "ヴァ", "ツ"};
    const int phraseCount = pick(1, 4);
    const int endMsec = chance(50) ? pick(0, 2000) : 0;
    std::vector<AccentPhrase> phrases;
    for (int k = 0; k < phraseCount; ++k) {
      const bool last = k + 1 == phraseCount;
      std::vector<Mora> moras;
      const int moraCount = pick(1, 5);
      for (int m = 0; m < moraCount; ++m) {
        moras.emplace_back(kana[pick(0, 5)], static_cast<DevoiceTypeEnum>(pick(0, 2)), parameter());
      }
      Pause pause;
      if (!last) {
        const auto type = static_cast<PauseTypeEnum>(pick(0, 5));
        pause = Pause(type, type == PauseTypeEnum::any ? pick(0, 120000) : 0);
      } else if (chance(50)) {
        pause = Pause(PauseTypeEnum::eos, endMsec);
      }
      const int up = pick(0, moraCount);
      phrases.emplace_back(std::move(moras), up, pick(0, moraCount), pause, static_cast<BoundTypeEnum>(pick(0, 8)));
    }
    // A last phrase of one mora and no pause would put the end silence on its first mora, together
    // with a start silence or one carried from the phrase before: the language cannot say that.
    if (phrases.back().pause().type() == PauseTypeEnum::none && phrases.back().moraList().size() == 1) {
      phrases.back() = phrases.back().withPause(Pause(PauseTypeEnum::eos, endMsec));
    }
    const auto eosType = static_cast<EosEnum>(pick(0, 5));
    return Sentence(Bos(static_cast<BosEnum>(pick(0, 1)), chance(50) ? pick(1, 3000) : 0), Eos(eosType, {}, endMsec),
                    eosType, std::move(phrases));
  }

  std::mt19937 random_;
  std::vector<std::string> styleOrder_;
};

// Insertions go where a reading can report them: on moras and end pauses, counted as the reader counts.
inline TuningData withInsertions(const TuningData& tuning, std::mt19937& random) {
  const nlohmann::ordered_json document = TuningDataToJsonConverter().toJson(tuning);
  std::vector<Sentence> sentences;
  for (size_t s = 0; s < tuning.sentenceList().size(); ++s) {
    const nlohmann::ordered_json& written = document["body"]["sentences"][s];
    std::set<int> silences;
    for (const auto& control : written["controls"]) {
      if (control["tags"].dump().find("SILENCE") != std::string::npos) silences.insert(control["position"].get<int>());
    }
    std::vector<ExternalAudio> insertions;
    int silencesBefore = 0;
    for (int w = 0; w < static_cast<int>(written["timeline"].size()); ++w) {
      const nlohmann::ordered_json& element = written["timeline"][w];
      const bool usable = element["type"] == "mora" || element["pause"] == "eos";
      if (usable && std::uniform_int_distribution<int>(1, 100)(random) <= 20) {
        insertions.emplace_back(w + silencesBefore, std::vector<std::string>{"key" + std::to_string(w), "二"});
      }
      if (silences.count(w)) ++silencesBefore;
    }
    sentences.push_back(tuning.sentenceList()[s].withExternalAudioList(std::move(insertions)));
  }
  return TuningData(std::move(sentences));
}

}  // namespace tavrin::test
