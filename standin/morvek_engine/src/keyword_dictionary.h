// Keyword replacement dictionary (phrase, symbol-pause and external-audio dictionaries): the
// JSON-lines "ekdic" file. Each entry replaces a keyword of the text by the one sentence of its
// intermediate language, stored plain or protected.
#pragma once

#include "result_code.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace standin {

enum class MatchMode {
    boundary, // only where the keyword starts and ends at word boundaries
    any,      // anywhere in the text
};

struct KeywordEntry {
    std::string keyword;
    MatchMode matchMode = MatchMode::boundary;
    nlohmann::ordered_json sentence; // one imkana sentence object
};

class KeywordDictionary {
public:
    // `noent`: missing file; `format`: a header or entry we cannot read.
    static ResultCode load(const std::filesystem::path& path, std::shared_ptr<const KeywordDictionary>& out);
    static ResultCode parse(const std::string& text, std::shared_ptr<const KeywordDictionary>& out);

    const std::vector<KeywordEntry>& entries() const { return entries_; }

private:
    std::vector<KeywordEntry> entries_;
};

} // namespace standin
