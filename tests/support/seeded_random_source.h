#pragma once

#include <deque>
#include <random>

#include "platform/random_source.h"

namespace tavrin::test {

// Draws from a generator with a fixed seed, so a run repeats exactly; scripted values, when given,
// are drawn first (each is taken as it stands and must lie below the bound asked for).
class SeededRandomSource : public RandomSource {
 public:
  explicit SeededRandomSource(unsigned seed = 29) : generator_(seed) {}

  void script(std::initializer_list<int> values) { scripted_.insert(scripted_.end(), values); }

  int nextInt(int bound) override {
    if (!scripted_.empty()) {
      const int value = scripted_.front();
      scripted_.pop_front();
      return value;
    }
    return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
  }

 private:
  std::mt19937 generator_;
  std::deque<int> scripted_;
};

}  // namespace tavrin::test
