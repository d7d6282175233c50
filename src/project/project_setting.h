#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/paths/user_data_path.h"
#include "text_blocks/text_block_for_output.h"

namespace tavrin {

// The whole project file: its version, the files an exported project keeps beside it (relative to the
// project file) and the blocks in display order. "mastercontrol", "wdic_en-US", "wdic_zh-CN" and
// "pclip" are read and held but never set or used, so they are gone after the next save.
struct ProjectSetting {
  static constexpr const char* currentVersion = "3.1";

  std::string version = currentVersion;
  UserDataPath mastercontrol;
  UserDataPath vpcx;
  UserDataPath wdic;
  UserDataPath pdic;
  UserDataPath sdic;
  UserDataPath wdicEnUS;
  UserDataPath wdicZhCN;
  UserDataPath morvassets;
  UserDataPath externalAudio;
  UserDataPath pclip;
  std::vector<TextBlockForOutput> textblocks;

  // Version "3.1", every path empty, no blocks: what the controller holds while no file is open.
  static ProjectSetting empty() { return {}; }

  ProjectSetting withVersion(std::string value) const { return with(&ProjectSetting::version, std::move(value)); }
  ProjectSetting withMastercontrol(UserDataPath v) const { return with(&ProjectSetting::mastercontrol, std::move(v)); }
  ProjectSetting withVpcx(UserDataPath v) const { return with(&ProjectSetting::vpcx, std::move(v)); }
  ProjectSetting withWdic(UserDataPath v) const { return with(&ProjectSetting::wdic, std::move(v)); }
  ProjectSetting withPdic(UserDataPath v) const { return with(&ProjectSetting::pdic, std::move(v)); }
  ProjectSetting withSdic(UserDataPath v) const { return with(&ProjectSetting::sdic, std::move(v)); }
  ProjectSetting withWdicEnUS(UserDataPath v) const { return with(&ProjectSetting::wdicEnUS, std::move(v)); }
  ProjectSetting withWdicZhCN(UserDataPath v) const { return with(&ProjectSetting::wdicZhCN, std::move(v)); }
  ProjectSetting withMorvassets(UserDataPath v) const { return with(&ProjectSetting::morvassets, std::move(v)); }
  ProjectSetting withExternalAudio(UserDataPath v) const { return with(&ProjectSetting::externalAudio, std::move(v)); }
  ProjectSetting withPclip(UserDataPath v) const { return with(&ProjectSetting::pclip, std::move(v)); }
  ProjectSetting withTextblocks(std::vector<TextBlockForOutput> v) const {
    return with(&ProjectSetting::textblocks, std::move(v));
  }

  bool operator==(const ProjectSetting&) const = default;

  // Every key, in file order, path values as path objects.
  nlohmann::ordered_json toJson() const;
  // What every writer stores: toJson less each path key without a non-empty path.
  nlohmann::ordered_json toSlimJson() const;
  // The file's bytes: toSlimJson as compact UTF-8 JSON, non-ASCII letters unescaped.
  std::string encode() const;
  // The file's bytes of this record's version and paths with `blocks` in place of its own blocks.
  std::string encodeWith(const std::vector<const TextBlockForOutput*>& blocks) const;
  // The same bytes handed to `piece` in order, in pieces of about `pieceSize` bytes (whole blocks).
  void encodePieces(const std::vector<const TextBlockForOutput*>& blocks, std::size_t pieceSize,
                    const std::function<void(std::string_view)>& piece) const;

  // Reads the keys named above and ignores any other. Throws ProjectSettingFormatError when the root is
  // no object, "version" no text, a path key or "textblocks" of the wrong kind, or a block unreadable.
  static ProjectSetting fromJson(const nlohmann::ordered_json& json);
  // Reads the file's text by the rules of fromJson, and fails as it would, without building the
  // text's JSON tree. Throws ProjectSettingFormatError, also for text that is not JSON.
  static ProjectSetting decode(const std::string& text);
  // The same from a stream read as it comes, so the file's text never stands whole in memory.
  static ProjectSetting decode(std::istream& in);

 private:
  template <typename T>
  ProjectSetting with(T ProjectSetting::*field, T value) const {
    auto copy = *this;
    copy.*field = std::move(value);
    return copy;
  }
};

}  // namespace tavrin
