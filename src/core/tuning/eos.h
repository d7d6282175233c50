#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/mora_parameter.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// A sentence end: its type, the prosody values that apply there and the length of a free pause there.
// The values are rarely set: they are held apart, shared between copies and not held when empty.
class Eos {
 public:
  Eos() = default;
  Eos(EosEnum eosType, MoraParameter parameter, int msec);

  EosEnum eosType() const { return eosType_; }
  const MoraParameter& parameter() const;
  int msec() const { return msec_; }

  Eos withEosType(EosEnum eosType) const;
  Eos withParameter(MoraParameter parameter) const;
  Eos withMsec(int msec) const;

  bool operator==(const Eos& other) const {
    return eosType_ == other.eosType_ && msec_ == other.msec_ &&
           (parameter_ == other.parameter_ || parameter() == other.parameter());
  }
  std::size_t hash() const;
  std::string toString() const;
  // {"eosType", "parameter", "msec"}.
  nlohmann::ordered_json toJson() const;

 private:
  struct Shared {};
  Eos(Shared, EosEnum eosType, std::shared_ptr<const MoraParameter> parameter, int msec)
      : eosType_(eosType), msec_(msec), parameter_(std::move(parameter)) {}

  EosEnum eosType_ = EosEnum::F;
  int msec_ = 0;
  // Null for the empty values.
  std::shared_ptr<const MoraParameter> parameter_;
};

}  // namespace tavrin
