#pragma once

#include <string>
#include <string_view>

namespace tavrin::tuning_detail {

// The texts that nearly every mora has, held once for the whole process: the empty text, each
// katakana letter alone and each followed by one small kana (キャ, ティ, ファ…). The table is made on
// first use and never changes, so any thread may read it.
namespace MoraKanaTable {
// The table's copy of `text`, or null when the table does not hold it.
const std::string* find(std::string_view text);
}  // namespace MoraKanaTable

}  // namespace tavrin::tuning_detail
