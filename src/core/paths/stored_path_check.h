#pragma once

#include <filesystem>
#include <string_view>

namespace tavrin {

// Paths that come from a stored file (a project names its character settings and dictionaries) are
// used only when they name a file of the expected kind and, when relative, stay inside the folder
// they are relative to: a file received from someone else must not make the editor create or write
// over a file anywhere else.
namespace StoredPathCheck {

// Whether `path`, made lexically normal, lies strictly inside `folder` (also made normal).
bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder);

// Whether the stored path may be used: its file name, as stored and once resolved, ends in
// `extension` (with a name before it) and, when relative, it lies inside `baseFolder` both as
// written and where it really leads once every link on the way (and `baseFolder`'s own) is followed.
bool isAcceptable(const std::filesystem::path& stored, const std::filesystem::path& baseFolder,
                  std::string_view extension);

}  // namespace StoredPathCheck

}  // namespace tavrin
