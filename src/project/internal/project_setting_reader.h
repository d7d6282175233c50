#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>

#include "project/project_setting.h"

// Reads a project file's JSON straight into its records as the parser meets each value, with no JSON
// tree in between: a project holds thousands of blocks, each with an object for every mora, and
// building and walking that tree was most of the time an open took to read the file.
//
// Follows the read rules of ProjectSetting::fromJson and fails where reading the whole tree fails,
// with the same failure first and the same text: what is not JSON before anything else, then the
// root, "version", the path keys in file-format order, "textblocks" and the first unreadable block.
// A repeated key takes the later value. Both throw ProjectSettingFormatError.
namespace tavrin::ProjectSettingReader {

// A stream that can seek has its nesting measured first, as the text's is, so that it fails as the
// text does (same failure, same text); it is then read `chunkSize` bytes at a time by
// ChunkedJsonParser, and once more by nlohmann where that declines. A stream that cannot seek is
// read once, by nlohmann, and nesting deeper than BoundedJson::maxDepth is refused as it opens.
ProjectSetting read(std::istream& in, std::size_t chunkSize = std::size_t{1} << 16);
// Nesting deeper than BoundedJson::maxDepth is refused before the text is parsed, as BoundedJson does.
ProjectSetting read(std::string_view text);

}  // namespace tavrin::ProjectSettingReader
