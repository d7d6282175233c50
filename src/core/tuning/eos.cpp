#include "core/tuning/eos.h"

#include <nlohmann/json.hpp>

#include "core/tuning/internal/record_support.h"

namespace tavrin {

using namespace tuning_detail;

Eos Eos::withEosType(EosEnum eosType) const { return Eos(eosType, parameter_, msec_); }
Eos Eos::withParameter(MoraParameter parameter) const { return Eos(eosType_, std::move(parameter), msec_); }
Eos Eos::withMsec(int msec) const { return Eos(eosType_, parameter_, msec); }

std::size_t Eos::hash() const {
  std::size_t seed = 0xe05;
  hashCombine(seed, static_cast<std::size_t>(eosType_));
  hashCombine(seed, parameter_.hash());
  hashCombine(seed, hashOf(msec_));
  return seed;
}

std::string Eos::toString() const {
  return "Eos(eosType: " + textOf(eosType_) + ", parameter: " + parameter_.toString() + ", msec: " + textOf(msec_) +
         ")";
}

nlohmann::ordered_json Eos::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["eosType"] = std::string(nameOf(eosType_));
  json["parameter"] = parameter_.toJson();
  json["msec"] = msec_;
  return json;
}

}  // namespace tavrin
