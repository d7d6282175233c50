// Old symbol dictionary (one "symbol<TAB>milliseconds" line per symbol, "#" or ";" comment lines)
// to a keyword replacement dictionary of symbol pauses.
#pragma once

#include "result_code.h"

#include <filesystem>

namespace standin {

struct SymbolDictionaryConverter {
    static ResultCode convert(const std::filesystem::path& source, const std::filesystem::path& destination);
};

} // namespace standin
