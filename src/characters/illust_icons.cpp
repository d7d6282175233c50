#include "characters/illust_icons.h"

namespace tavrin {

std::optional<std::string> IllustModelIcons::icon(const IllustModel& illust) const {
  std::optional<std::string> picture = illust.getIllust(ImageType::icon);
  if (!picture || picture->empty()) return std::nullopt;
  return picture;
}

}  // namespace tavrin
