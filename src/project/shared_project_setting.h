#pragma once

#include <memory>
#include <string>
#include <vector>

#include "project/project_setting.h"
#include "text_blocks/text_block_for_output.h"

namespace tavrin {

// A project record whose blocks are shared rather than held by value: the record as last loaded,
// gathered or saved keeps the very block records that the output cache remembers, so a project of
// thousands of blocks holds each block's stored text once while it is open, saved and compared.
// The records are never changed once shared.
struct SharedProjectSetting {
  // The version and the paths; its own block list stays empty.
  ProjectSetting header;
  std::vector<std::shared_ptr<const TextBlockForOutput>> blocks;

  // Moves each block of `setting` into its own shared record.
  static SharedProjectSetting share(ProjectSetting setting);
  // The record with copies of the blocks.
  ProjectSetting toProjectSetting() const;
  // The file's bytes, as ProjectSetting::encode gives them for toProjectSetting().
  std::string encode() const;
};

}  // namespace tavrin
