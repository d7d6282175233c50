#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/immutable_list.h"

namespace tavrin {

// External audio items played at one position of a sentence (counted as the intermediate-language
// reader counts positions).
class ExternalAudio {
 public:
  ExternalAudio() = default;
  ExternalAudio(int position, ImmutableList<std::string> keys) : position_(position), keys_(std::move(keys)) {}

  int position() const { return position_; }
  const ImmutableList<std::string>& keys() const { return keys_; }

  ExternalAudio withPosition(int position) const { return ExternalAudio(position, keys_); }
  ExternalAudio withKeys(ImmutableList<std::string> keys) const { return ExternalAudio(position_, std::move(keys)); }

  bool operator==(const ExternalAudio&) const = default;
  std::size_t hash() const;
  std::string toString() const;
  // {"position", "keys"}.
  nlohmann::ordered_json toJson() const;

 private:
  int position_ = 0;
  ImmutableList<std::string> keys_;
};

}  // namespace tavrin
