#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/immutable_list.h"
#include "core/tuning/mora.h"
#include "core/tuning/pause.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// One accent phrase. accentUp: 1-based position of the first high mora, 0 for none; accentDown:
// 1-based position of the last high mora (the nucleus), 0 for no fall inside the phrase. The builders
// keep both between 0 and the mora count and give every phrase at least one mora.
class AccentPhrase {
 public:
  AccentPhrase() = default;
  AccentPhrase(ImmutableList<Mora> moraList, int accentUp, int accentDown, Pause pause = {},
               BoundTypeEnum boundType = BoundTypeEnum::accentDown)
      : moraList_(std::move(moraList)),
        accentUp_(accentUp),
        accentDown_(accentDown),
        pause_(pause),
        boundType_(boundType) {}

  const ImmutableList<Mora>& moraList() const { return moraList_; }
  int accentUp() const { return accentUp_; }
  int accentDown() const { return accentDown_; }
  const Pause& pause() const { return pause_; }
  BoundTypeEnum boundType() const { return boundType_; }

  AccentPhrase withMoraList(ImmutableList<Mora> moraList) const;
  AccentPhrase withAccentUp(int accentUp) const;
  AccentPhrase withAccentDown(int accentDown) const;
  AccentPhrase withPause(Pause pause) const;
  AccentPhrase withBoundType(BoundTypeEnum boundType) const;

  bool operator==(const AccentPhrase&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"moraList": [...]}: only the moras are stored.
  nlohmann::ordered_json toJson() const;
  // "moraList" required; accents 0, pause none, bound accentDown.
  static AccentPhrase fromJson(const nlohmann::ordered_json& json);

 private:
  ImmutableList<Mora> moraList_;
  int accentUp_ = 0;
  int accentDown_ = 0;
  Pause pause_;
  BoundTypeEnum boundType_ = BoundTypeEnum::accentDown;
};

}  // namespace tavrin
