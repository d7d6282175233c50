/*
 * Turns the text of a keyword dictionary into a list of entries that is not changed after loading.
 * The text is cut into blocks at separator lines: the first block is the header, and each later
 * one goes through readEntry, which unwraps the stored intermediate language and keeps one
 * sentence. A single bad block fails the whole parse, and the caller's pointer is set only on
 * success.
 */
#include "keyword_dictionary.h"
#include "core/json/bounded_json.h"

#include "analysis/utf8.h"
#include "file_text.h"
#include "imkana_protector.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace standin {

namespace {

constexpr const char* kSeparator = "------";

// Checks the nesting from outside in, replace, imkana, body, sentences, and refuses the entry at
// the first missing or wrongly typed level.
bool readEntry(const std::string& text, KeywordEntry& out) {
    const auto entry = tavrin::BoundedJson::parseOrDiscarded(text);
    if (entry.is_discarded() || !entry.is_object()) return false;
    const auto keyword = entry.find("keyword");
    const auto replace = entry.find("replace");
    if (keyword == entry.end() || !keyword->is_string() || keyword->get<std::string>().empty()) return false;
    if (replace == entry.end() || !replace->is_object()) return false;
    const auto imkana = replace->find("imkana");
    if (imkana == replace->end() || !imkana->is_object()) return false;
    // Plain and protected bodies take the same path, because decode returns a plain document
    // unchanged.
    const auto plain = ImKanaProtector::decode(imkana->dump());
    if (!plain) return false;
    const auto document = tavrin::BoundedJson::parseOrDiscarded(*plain);
    if (document.is_discarded() || !document.is_object()) return false;
    const auto body = document.find("body");
    if (body == document.end() || !body->is_object()) return false;
    const auto sentences = body->find("sentences");
    if (sentences == body->end() || !sentences->is_array() || sentences->empty() || !sentences->front().is_object())
        return false;
    out.keyword = keyword->get<std::string>();
    // A missing matchmode, or a string other than "any", gives boundary matching.
    out.matchMode = entry.value("matchmode", std::string("boundary")) == "any" ? MatchMode::any : MatchMode::boundary;
    // Sentences after the first are ignored.
    out.sentence = sentences->front();
    return true;
}

} // namespace

ResultCode KeywordDictionary::load(const std::filesystem::path& path, std::shared_ptr<const KeywordDictionary>& out) {
    const auto text = FileText::read(path);
    if (!text) return ResultCode::noent;
    return parse(*text, out);
}

ResultCode KeywordDictionary::parse(const std::string& text, std::shared_ptr<const KeywordDictionary>& out) {
    if (!Utf8::isValid(text)) return ResultCode::format;
    auto dictionary = std::make_shared<KeywordDictionary>();
    std::istringstream lines(text);
    std::string line;
    std::string buffer;
    bool headerRead = false;
    // Interprets the collected block as header or entry, then empties the buffer for the next one.
    // An empty block, as between two separators in a row, is not JSON and fails.
    auto closeBlock = [&]() -> bool {
        if (!headerRead) {
            const auto header = tavrin::BoundedJson::parseOrDiscarded(buffer);
            if (header.is_discarded() || !header.is_object()) return false;
            headerRead = true;
        } else {
            KeywordEntry entry;
            if (!readEntry(buffer, entry)) return false;
            dictionary->entries_.push_back(std::move(entry));
        }
        buffer.clear();
        return true;
    };
    while (std::getline(lines, line)) {
        // Without this, a file with CRLF line ends would never match the separator.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == kSeparator) {
            if (!closeBlock()) return ResultCode::format;
        } else {
            // Lines are joined without a break, so one JSON document may span several lines.
            buffer += line;
        }
    }
    // A file without any separator holds no entries; a last entry needs no separator after it.
    if (headerRead && !buffer.empty() && !closeBlock()) return ResultCode::format;
    out = std::move(dictionary);
    return ResultCode::ok;
}

} // namespace standin
