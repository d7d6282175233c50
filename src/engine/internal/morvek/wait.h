#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The kind of pause whose length TalkerConfig::setWaitTime sets; the values are the engine's
// numbers (0 to 2 belong to waits the editor never sets).
enum class Wait : std::int32_t {
  middle = 3,
  long_ = 4,  // value name "long", a C++ keyword
  eos = 5,
};

namespace WaitFunc {
inline std::int32_t engineNumber(Wait wait) { return static_cast<std::int32_t>(wait); }
std::string name(Wait wait);
// "Wait.long".
inline std::string toString(Wait wait) { return "Wait." + name(wait); }
}  // namespace WaitFunc

}  // namespace tavrin
