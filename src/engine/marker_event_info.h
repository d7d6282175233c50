#pragma once

#include <cstdint>
#include <string>

#include "engine/marker_type.h"

namespace tavrin {

// One engine marker as the editor keeps it. audioSamplePos counts samples at the voice's rate.
struct MarkerEventInfo {
  // Every member has a default initializer, so a designated initializer may leave any of them out.
  MarkerType type = MarkerType::bookmark;
  std::int64_t audioSamplePos = 0;
  std::int64_t inputTextPos = 0;
  std::int64_t inputTextSize = 0;
  std::string bookmarkId{};
  std::int64_t bookmarkIdSize = 0;
  std::string phoneme{};
  std::int64_t phonemeSize = 0;
  std::int64_t accentIndex = 0;
  std::int64_t phraseIndex = 0;
  std::int64_t phonemeDuration = 0;

  bool operator==(const MarkerEventInfo&) const = default;
};

}  // namespace tavrin
