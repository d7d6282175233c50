#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/tuning_enums.h"

namespace tavrin {

// A sentence start: its type and the length of a free pause there (0 when none).
class Bos {
 public:
  Bos() = default;
  Bos(BosEnum bosType, int msec) : bosType_(bosType), msec_(msec) {}

  BosEnum bosType() const { return bosType_; }
  int msec() const { return msec_; }

  Bos withBosType(BosEnum bosType) const { return Bos(bosType, msec_); }
  Bos withMsec(int msec) const { return Bos(bosType_, msec); }

  bool operator==(const Bos&) const = default;
  std::size_t hash() const;
  std::string toString() const;
  // {"bosType", "msec"}.
  nlohmann::ordered_json toJson() const;

 private:
  BosEnum bosType_ = BosEnum::S;
  int msec_ = 0;
};

}  // namespace tavrin
