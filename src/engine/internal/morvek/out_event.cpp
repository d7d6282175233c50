/*
 * Range-checks an engine number before the cast, so that 7 becomes end while 8 and -1 give
 * nothing.
 */
#include "engine/internal/morvek/out_event.h"

namespace tavrin {

std::optional<OutEventId> OutEventIdFunc::fromEngineNumber(std::int32_t number) {
  if (number < static_cast<std::int32_t>(OutEventId::begin) || number > static_cast<std::int32_t>(OutEventId::end)) {
    return std::nullopt;
  }
  return static_cast<OutEventId>(number);
}

}  // namespace tavrin
