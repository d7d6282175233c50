#pragma once

#include <cstddef>
#include <string>

#include "core/tuning/tuning_enums.h"

namespace tavrin {

// The pause after an accent phrase. msec is used with the type any, otherwise 0. No JSON form.
class Pause {
 public:
  Pause() = default;
  Pause(PauseTypeEnum type, int msec) : type_(type), msec_(msec) {}

  PauseTypeEnum type() const { return type_; }
  int msec() const { return msec_; }

  Pause withType(PauseTypeEnum type) const { return Pause(type, msec_); }
  Pause withMsec(int msec) const { return Pause(type_, msec); }

  bool operator==(const Pause&) const = default;
  std::size_t hash() const;
  std::string toString() const;

 private:
  PauseTypeEnum type_ = PauseTypeEnum::none;
  int msec_ = 0;
};

}  // namespace tavrin
