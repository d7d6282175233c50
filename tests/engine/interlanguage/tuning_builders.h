#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/tuning/tuning_data.h"

// Short builders for tuning fixtures.
namespace tavrin::test {

inline Mora mora(std::string kana, MoraParameter parameter = {}, DevoiceTypeEnum devoice = DevoiceTypeEnum::auto_) {
  return Mora(std::move(kana), devoice, std::move(parameter));
}

inline MoraParameter styles(std::initializer_list<std::pair<const char*, double>> weights) {
  StyleWeightMap map;
  for (const auto& [name, weight] : weights) map.set(name, weight);
  return MoraParameter().withStyles(map);
}

inline AccentPhrase phrase(std::vector<Mora> moras, int up, int down, Pause pause,
                           BoundTypeEnum bound = BoundTypeEnum::accentDown) {
  return AccentPhrase(std::move(moras), up, down, pause, bound);
}

inline AccentPhrase phrase(std::initializer_list<const char*> kana, int up, int down, Pause pause) {
  std::vector<Mora> moras;
  for (const char* k : kana) moras.push_back(mora(k));
  return phrase(std::move(moras), up, down, pause);
}

}  // namespace tavrin::test

// Readable failure messages for the records.
namespace tavrin {
inline void PrintTo(const TuningData& value, std::ostream* os) { *os << value.toString(); }
inline void PrintTo(const Sentence& value, std::ostream* os) { *os << value.toString(); }
inline void PrintTo(const AccentPhrase& value, std::ostream* os) { *os << value.toString(); }
inline void PrintTo(const MoraParameter& value, std::ostream* os) { *os << value.toString(); }
inline void PrintTo(const ExternalAudio& value, std::ostream* os) { *os << value.toString(); }
}  // namespace tavrin
