#include "characters/illust_icons.h"

namespace tavrin {

std::optional<std::string> IllustModelIcons::icon(const IllustModel& illust) const {
  const auto it = illust.images().find("icon");
  if (it == illust.images().end() || it->second.empty()) return std::nullopt;
  return it->second;
}

}  // namespace tavrin
