#include "characters/card_drop_type.h"

#include <array>

namespace tavrin::CardDropTypeFunc {

std::string name(CardDropType type) {
  switch (type) {
    case CardDropType::onHi:
      return "onHi";
    case CardDropType::onHiMid:
      return "onHiMid";
    case CardDropType::onLowMid:
      return "onLowMid";
    case CardDropType::onLow:
      return "onLow";
  }
  return "unknown";
}

int stripHeight(CardDropType type) { return type == CardDropType::onHi || type == CardDropType::onLow ? 4 : 20; }

std::optional<CardDropType> atY(int y) {
  static constexpr std::array order{CardDropType::onHi, CardDropType::onHiMid, CardDropType::onLowMid,
                                    CardDropType::onLow};
  if (y < 0) return std::nullopt;
  int bottom = 0;
  for (CardDropType type : order) {
    bottom += stripHeight(type);
    if (y < bottom) return type;
  }
  return std::nullopt;
}

}  // namespace tavrin::CardDropTypeFunc
