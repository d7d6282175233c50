#pragma once

#include <optional>
#include <string_view>

#include "core/tuning/tuning_data.h"

// Reads the engine's intermediate language ("imkana" JSON) straight into tuning data as the parser
// meets each value, with no JSON tree: opening a project reads one such text per block, and building
// and walking a tree for each was most of the time the blocks took to rebuild.
//
// It serves the common text only and declines (gives nothing) where it is not sure, so that the
// caller reads the text with TuningDataFromJsonConverter instead: a text that is not JSON or nests too
// deep, a repeated key the reading knows, a known key of another kind than the writer's (null
// included), a sentence with tags on a pause that the converter moves on to the next mora, two
// controls at one place, and every text the converter refuses. What it returns is the converter's
// tuning for the text with revert tags refused.
namespace tavrin::TuningDataDirectReader {

std::optional<TuningData> read(std::string_view text);

}  // namespace tavrin::TuningDataDirectReader
