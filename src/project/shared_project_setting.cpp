#include "project/shared_project_setting.h"

#include <utility>

namespace tavrin {

SharedProjectSetting SharedProjectSetting::share(ProjectSetting setting) {
  SharedProjectSetting shared;
  shared.blocks.reserve(setting.textblocks.size());
  for (auto& block : setting.textblocks) {
    shared.blocks.push_back(std::make_shared<const TextBlockForOutput>(std::move(block)));
  }
  setting.textblocks.clear();
  setting.textblocks.shrink_to_fit();
  shared.header = std::move(setting);
  return shared;
}

ProjectSetting SharedProjectSetting::toProjectSetting() const {
  ProjectSetting setting = header;
  setting.textblocks.clear();
  setting.textblocks.reserve(blocks.size());
  for (const auto& block : blocks) setting.textblocks.push_back(*block);
  return setting;
}

std::string SharedProjectSetting::encode() const {
  std::vector<const TextBlockForOutput*> records;
  records.reserve(blocks.size());
  for (const auto& block : blocks) records.push_back(block.get());
  return header.encodeWith(records);
}

}  // namespace tavrin
