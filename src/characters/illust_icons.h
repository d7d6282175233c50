#pragma once

#include <optional>
#include <string>

#include "illust/illust_model.h"

namespace tavrin {

// Where the character screens get the icon picture of an illustration set. UI thread only.
class IllustIcons {
 public:
  virtual ~IllustIcons() = default;
  // The encoded icon picture, or none when the set has no icon.
  virtual std::optional<std::string> icon(const IllustModel& illust) const = 0;
};

// The icon as the illustration set loaded it: its picture named "icon".
class IllustModelIcons : public IllustIcons {
 public:
  std::optional<std::string> icon(const IllustModel& illust) const override;
};

}  // namespace tavrin
