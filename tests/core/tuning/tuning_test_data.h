#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "core/tuning/accent_phrase.h"
#include "core/tuning/mora.h"
#include "core/tuning/sentence.h"
#include "core/tuning/tuning_data.h"

// Small builders for tuning fixtures in tests.
namespace tavrin {

// Lets GoogleTest print tuning records by their log text.
template <class T>
requires requires(const T& record) { record.toString(); }
std::ostream& operator<<(std::ostream& out, const T& record) { return out << record.toString(); }

}  // namespace tavrin

namespace tavrin::test {

inline ImmutableList<Mora> morasOf(std::initializer_list<const char*> texts) {
  std::vector<Mora> moras;
  for (const char* text : texts) moras.emplace_back(text);
  return moras;
}

// n moras named "ア".
inline ImmutableList<Mora> morasOfCount(int n) {
  std::vector<Mora> moras(static_cast<std::size_t>(n), Mora("ア"));
  return moras;
}

inline AccentPhrase phraseOf(int moraCount, int up, int down) {
  return AccentPhrase(morasOfCount(moraCount), up, down);
}

inline Sentence sentenceOf(std::vector<AccentPhrase> phrases) {
  return Sentence(Bos(), Eos(), std::nullopt, std::move(phrases));
}

inline TuningData tuningOf(std::vector<Sentence> sentences) { return TuningData(std::move(sentences)); }

}  // namespace tavrin::test
