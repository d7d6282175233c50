/*
 * Converts a tab-separated list of symbols and pause lengths into the block format that
 * KeywordDictionary::parse reads. The whole output is built in memory and written at the end, so a
 * malformed line leaves the destination untouched.
 */
#include "symbol_dictionary_converter.h"
#include "core/json/bounded_json.h"

#include "analysis/utf8.h"
#include "file_text.h"
#include "imkana_protector.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

namespace standin {

namespace {

// Builds one entry whose sentence has no accents, just a pause and a SILENCE tag at position 0. A
// line with symbol "~" and number 300 gives keyword "~" and the tag "SILENCE msec=300".
std::string entryLine(const std::string& symbol, int milliseconds) {
    nlohmann::ordered_json plain;
    plain["header"] = {{"contentType", "imkana"}, {"version", {1, 0, 0}}, {"encryption", "plain"}};
    plain["body"] = {{"metadata", {{"dialect", "unknown"}}},
                     {"sentences",
                      {{{"bos", "S"},
                        {"eos", "F"},
                        {"timeline", {{{"type", "pause"}, {"pause", "eos"}}}},
                        {"accents", nlohmann::ordered_json::array()},
                        {"controls", {{{"position", 0}, {"tags", {"SILENCE msec=" + std::to_string(milliseconds)}}}}}}}}};
    // encode returns nothing only for text that is not JSON, and dump() output is JSON, so the
    // optional holds a value. Its text is parsed again to be nested as an object, which readEntry
    // requires, rather than as a string.
    const auto stored = tavrin::BoundedJson::parse(*ImKanaProtector::encode(plain.dump()));
    nlohmann::ordered_json entry;
    entry["keyword"] = symbol;
    entry["replace"] = {{"imkana", stored}, {"bound", {"|0", "|0"}}};
    entry["matchmode"] = "any";
    return entry.dump();
}

} // namespace

ResultCode SymbolDictionaryConverter::convert(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const auto text = FileText::read(source);
    if (!text) return ResultCode::noent;
    if (!Utf8::isValid(*text)) return ResultCode::format;
    std::string out = R"({"contentType":"ekdic","version":[1,0,0]})";
    out += '\n';
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The comment test comes first, so a symbol starting with "#" or ";" cannot be expressed
        // in the source.
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) return ResultCode::format;
        const std::string number = line.substr(tab + 1);
        int milliseconds = 0;
        const auto parsed = std::from_chars(number.data(), number.data() + number.size(), milliseconds);
        // The number must fill the rest of the line: "300" and "0" pass, while "300ms", "300 ", an
        // empty field, a negative value or one too large for int give a format error.
        if (parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() || milliseconds < 0)
            return ResultCode::format;
        out += "------\n" + entryLine(line.substr(0, tab), milliseconds) + "\n";
    }
    if (!FileText::writeAtomically(destination, out)) return ResultCode::internalError;
    return ResultCode::ok;
}

} // namespace standin
