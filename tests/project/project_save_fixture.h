#pragma once

#include <string>

#include "project/project_setting.h"

namespace tavrin::test {

// One of two large projects (variant 0 or 1) that differ in every block, so that a file holding
// parts of both, or a part of one, is told from either.
inline ProjectSetting savedProject(int variant) {
  std::vector<TextBlockForOutput> blocks;
  const std::string text = variant == 0 ? "最初の版のテキストです。" : "二番目の版のもっと長いテキストです。";
  for (int i = 0; i < 3000; ++i) {
    blocks.push_back(TextBlockForOutput{"alice", text + std::to_string(i), "", TuningForOutput{}});
  }
  return ProjectSetting::empty().withTextblocks(std::move(blocks));
}

}  // namespace tavrin::test
