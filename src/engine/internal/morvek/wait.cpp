#include "engine/internal/morvek/wait.h"

namespace tavrin {

std::string WaitFunc::name(Wait wait) {
  switch (wait) {
    case Wait::middle:
      return "middle";
    case Wait::long_:
      return "long";
    case Wait::eos:
      return "eos";
  }
  return {};
}

}  // namespace tavrin
