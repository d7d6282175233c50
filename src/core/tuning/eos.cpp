/*
 * Holds a sentence end whose prosody values sit behind a shared pointer. Reads go through
 * parameter(), which stands in an empty value for null, so hash, text and JSON need no null test.
 */
#include "core/tuning/eos.h"

#include <nlohmann/json.hpp>

#include "core/tuning/internal/record_support.h"

namespace tavrin {

using namespace tuning_detail;

// Empty values become null here, so new values must enter through this constructor. Changing only
// the type or length takes the Shared one, which reuses the pointer without allocating.
Eos::Eos(EosEnum eosType, MoraParameter parameter, int msec)
    : eosType_(eosType),
      msec_(msec),
      parameter_(parameter.isEmpty() ? nullptr : std::make_shared<const MoraParameter>(std::move(parameter))) {}

const MoraParameter& Eos::parameter() const {
  // The static lets a reference be returned when nothing is held.
  static const MoraParameter empty;
  return parameter_ ? *parameter_ : empty;
}

Eos Eos::withEosType(EosEnum eosType) const { return Eos(Shared{}, eosType, parameter_, msec_); }
Eos Eos::withParameter(MoraParameter parameter) const { return Eos(eosType_, std::move(parameter), msec_); }
Eos Eos::withMsec(int msec) const { return Eos(Shared{}, eosType_, parameter_, msec); }

std::size_t Eos::hash() const {
  std::size_t seed = 0xe05;
  hashCombine(seed, static_cast<std::size_t>(eosType_));
  // Hashes the values, not the pointer, because equality also accepts equal values held
  // separately.
  hashCombine(seed, parameter().hash());
  hashCombine(seed, hashOf(msec_));
  return seed;
}

std::string Eos::toString() const {
  return "Eos(eosType: " + textOf(eosType_) + ", parameter: " + parameter().toString() + ", msec: " + textOf(msec_) +
         ")";
}

nlohmann::ordered_json Eos::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["eosType"] = std::string(nameOf(eosType_));
  json["parameter"] = parameter().toJson();
  json["msec"] = msec_;
  return json;
}

}  // namespace tavrin
