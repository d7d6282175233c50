#include "user_dictionary/internal/revert_tag_patterns.h"

#include <array>
#include <initializer_list>
#include <string>

namespace tavrin {

namespace {

bool containsAny(std::string_view tag, std::initializer_list<std::string_view> names) {
  for (const auto name : names) {
    for (const std::string_view word : {std::string_view(" revert"), std::string_view(" REVERT")}) {
      std::string text(name);
      text += word;
      if (tag.find(text) != std::string_view::npos) return true;
    }
  }
  return false;
}

}  // namespace

bool RevertTagPatterns::matches(RevertKind kind, std::string_view tag) {
  switch (kind) {
    case RevertKind::volume:
      return containsAny(tag, {"VOLUME", "Vol"});
    case RevertKind::speed:
      return containsAny(tag, {"RATE", "Spd"});
    case RevertKind::pitch:
      return containsAny(tag, {"PITCH", "Pit"});
    case RevertKind::emph:
      return containsAny(tag, {"EMPH"});
    case RevertKind::style:
      return containsAny(tag, {"STYLE"});
  }
  return false;
}

bool RevertTagPatterns::firstMatch(std::string_view tag, RevertKind* kind) {
  for (const auto candidate :
       {RevertKind::volume, RevertKind::speed, RevertKind::pitch, RevertKind::emph, RevertKind::style}) {
    if (matches(candidate, tag)) {
      *kind = candidate;
      return true;
    }
  }
  return false;
}

}  // namespace tavrin
