#include "core/tuning/pause.h"

#include "core/tuning/internal/record_support.h"

namespace tavrin {

using namespace tuning_detail;

std::size_t Pause::hash() const {
  std::size_t seed = 0x9a5;
  hashCombine(seed, static_cast<std::size_t>(type_));
  hashCombine(seed, hashOf(msec_));
  return seed;
}

std::string Pause::toString() const { return "Pause(type: " + textOf(type_) + ", msec: " + textOf(msec_) + ")"; }

}  // namespace tavrin
