#include "platform/random_source.h"

#include <random>

namespace tavrin {

int SystemRandomSource::nextInt(int bound) {
  std::random_device device;
  std::mt19937 generator(device());
  return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

}  // namespace tavrin
