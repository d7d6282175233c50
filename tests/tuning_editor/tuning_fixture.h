#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "core/tuning/sentence.h"
#include "core/tuning/tuning_data.h"

namespace tavrin::test {

// One sentence whose phrases have the given mora counts; every phrase but the last has a short pause,
// the last the sentence end's eos pause (as an analysis gives them).
inline Sentence sentenceOf(std::initializer_list<int> moraCounts) {
  std::vector<AccentPhrase> phrases;
  int index = 0;
  for (const int count : moraCounts) {
    std::vector<Mora> morae(static_cast<std::size_t>(count), Mora("ア"));
    const bool last = ++index == static_cast<int>(moraCounts.size());
    phrases.emplace_back(std::move(morae), 1, 1, Pause(last ? PauseTypeEnum::eos : PauseTypeEnum::short_, 0));
  }
  return Sentence(Bos(), Eos(), std::nullopt, std::move(phrases));
}

inline SentenceList sentencesOf(std::initializer_list<Sentence> sentences) {
  return SentenceList(std::vector<Sentence>(sentences));
}

// The sentence with mora `moraIndex` of phrase `accentIndex` given the parameter.
inline Sentence withMoraParameter(const Sentence& sentence, int accentIndex, int moraIndex, MoraParameter parameter) {
  const auto a = static_cast<std::size_t>(accentIndex);
  const AccentPhrase& phrase = sentence.accentList()[a];
  const auto m = static_cast<std::size_t>(moraIndex);
  return sentence.withAccentList(sentence.accentList().withAt(
      a, phrase.withMoraList(phrase.moraList().withAt(m, phrase.moraList()[m].withParameter(std::move(parameter))))));
}

// The own volume of mora `moraIndex` of phrase `accentIndex` in the first sentence.
inline std::optional<double> volumeAt(const SentenceList& sentences, int accentIndex, int moraIndex) {
  return sentences[0]
      .accentList()[static_cast<std::size_t>(accentIndex)]
      .moraList()[static_cast<std::size_t>(moraIndex)]
      .parameter()
      .volume();
}

inline MoraParameter volumeOf(double value) { return MoraParameter(value, std::nullopt, std::nullopt, std::nullopt); }

}  // namespace tavrin::test
