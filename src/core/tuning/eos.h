#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/mora_parameter.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// A sentence end: its type, the prosody values that apply there and the length of a free pause there.
class Eos {
 public:
  Eos() = default;
  Eos(EosEnum eosType, MoraParameter parameter, int msec)
      : eosType_(eosType), parameter_(std::move(parameter)), msec_(msec) {}

  EosEnum eosType() const { return eosType_; }
  const MoraParameter& parameter() const { return parameter_; }
  int msec() const { return msec_; }

  Eos withEosType(EosEnum eosType) const;
  Eos withParameter(MoraParameter parameter) const;
  Eos withMsec(int msec) const;

  bool operator==(const Eos&) const = default;
  std::size_t hash() const;
  std::string toString() const;
  // {"eosType", "parameter", "msec"}.
  nlohmann::ordered_json toJson() const;

 private:
  EosEnum eosType_ = EosEnum::F;
  MoraParameter parameter_;
  int msec_ = 0;
};

}  // namespace tavrin
