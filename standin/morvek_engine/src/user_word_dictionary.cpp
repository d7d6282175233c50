/*
 * Compiles a text word list into a JSON file and loads such a file into a shared, read-only
 * dictionary. compile() passes each entry line to parseLine(), which splits the reading into moras
 * and matches the accent phrases against their number; the first bad line ends the work before
 * anything is written. load() compares phrases and moras again, because the file on disk need not
 * have come from compile(), and sets its output only after the last word has passed.
 */
#include "user_word_dictionary.h"
#include "core/json/bounded_json.h"

#include "analysis/mora_splitter.h"
#include "analysis/utf8.h"
#include "file_text.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

namespace standin {

namespace {

constexpr const char* kCompiledType = "vaxowdic-bin";

// Empty pieces are kept: "a;" gives two pieces and an empty text gives one, so callers can tell a
// missing field from an absent separator.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string current;
    for (const char c : text) {
        if (c == separator) {
            out.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    out.push_back(std::move(current));
    return out;
}

bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: from_chars reports success for "12x" and merely stops at the x, while
    // an overflow shows up only in the error code.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The line is decoded because the ideographic space takes several bytes in UTF-8. An empty line
// counts as blank.
bool isBlankLine(const std::string& line) {
    for (const char32_t c : Utf8::decode(line)) {
        if (!(c == U' ' || c == U'\t' || c == U'\r' || c == U'\f' || c == U'\v' || c == U'　')) return false;
    }
    return true;
}

// "1-3,s1,0-2:*" over `moraCount` moras.
bool parseAccent(const std::string& field, size_t moraCount, std::vector<UserWordPhrase>& phrases) {
    // With five moras, "1-3,s1,0-2:*" gives a phrase of 3 moras falling at 1 with a short pause
    // after it, then a phrase of 2 moras without a fall; 3 + 2 uses up all five.
    const std::string end = ":*";
    if (field.size() < end.size() || field.compare(field.size() - end.size(), end.size(), end) != 0) return false;
    std::string items = field;
    // Every ":*" is removed, not just the closing one, so "1-3:*,0-2:*" reads the same as
    // "1-3,0-2:*".
    for (size_t at = items.find(end); at != std::string::npos; at = items.find(end)) items.erase(at, end.size());
    size_t position = 0;
    for (const std::string& item : splitOn(items, ',')) {
        if (item == "s1" || item == "s2") {
            // A pause is stored on the phrase before it, so the field cannot begin with one; of
            // two in a row the later wins.
            if (phrases.empty()) return false;
            phrases.back().pause = item == "s1" ? WordPause::shortPause : WordPause::longPause;
            continue;
        }
        const auto parts = splitOn(item, '-');
        int down = 0, count = 0;
        if (parts.size() != 2 || !parseInt(parts[0], down) || !parseInt(parts[1], count) || down < 0 || count <= 0)
            return false;
        // The running total is checked at each item. A fall equal to the phrase's own mora count
        // is still allowed, for example "3-3".
        if (position + static_cast<size_t>(count) > moraCount || down > count) return false;
        phrases.push_back({count, down, WordPause::none});
        position += static_cast<size_t>(count);
    }
    return position == moraCount && !phrases.empty();
}

const char* pauseName(WordPause pause) {
    switch (pause) {
    case WordPause::shortPause: return "short";
    case WordPause::longPause: return "long";
    case WordPause::none: break;
    }
    return "none";
}

} // namespace

bool UserWordDictionary::parseLine(const std::string& line, UserWord& out) {
    const auto fields = splitOn(line, ';');
    // There is no escape for the separator, so a semicolon inside a headline makes a sixth field
    // and the line is refused.
    if (fields.size() != 5) return false;
    for (const auto& field : fields) {
        if (field.empty()) return false;
    }
    UserWord word;
    word.partOfSpeech = fields[0];
    word.headline = fields[1];
    if (!parseInt(fields[2], word.priority) || word.priority < 1 || word.priority > 9999) return false;
    auto moras = MoraSplitter::split(fields[3]);
    if (!moras || moras->empty()) return false;
    word.moras = std::move(*moras);
    if (!parseAccent(fields[4], word.moras.size(), word.phrases)) return false;
    // Assigned only after all checks, so a refused line leaves the caller's word as it was.
    out = std::move(word);
    return true;
}

ResultCode UserWordDictionary::compile(const std::filesystem::path& textPath, const std::filesystem::path& binPath) {
    const auto text = FileText::read(textPath);
    if (!text) return ResultCode::noent;
    // dump() throws on invalid UTF-8, so the text is checked before any of it goes into the JSON.
    if (!Utf8::isValid(*text)) return ResultCode::format;
    nlohmann::ordered_json words = nlohmann::ordered_json::array();
    std::istringstream lines(*text);
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        // getline cuts at the line feed only; a file with CRLF line ends would otherwise carry the
        // '\r' into the accent field and fail there.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) {
            first = false;
            // The header has to be the very first line, with not even a blank one before it. A
            // file of zero bytes never enters the loop and compiles to an empty word list.
            if (line.empty() || line[0] != '#') return ResultCode::format;
            continue;
        }
        // The blank test has to come first: it also catches the empty line, for which line[0]
        // would be no character.
        if (isBlankLine(line) || line[0] == ';') continue;
        UserWord word;
        if (!parseLine(line, word)) return ResultCode::format;
        nlohmann::ordered_json phrases = nlohmann::ordered_json::array();
        for (const auto& phrase : word.phrases) {
            phrases.push_back({{"moras", phrase.moraCount}, {"accentDown", phrase.accentDown}, {"pause", pauseName(phrase.pause)}});
        }
        words.push_back({{"headline", word.headline},
                         {"pos", word.partOfSpeech},
                         {"priority", word.priority},
                         {"moras", word.moras},
                         {"phrases", phrases}});
    }
    const nlohmann::ordered_json document = {{"contentType", kCompiledType}, {"version", 1}, {"words", words}};
    if (!FileText::writeAtomically(binPath, document.dump())) return ResultCode::internalError;
    return ResultCode::ok;
}

ResultCode UserWordDictionary::load(const std::filesystem::path& binPath, std::shared_ptr<const UserWordDictionary>& out) {
    const auto text = FileText::read(binPath);
    if (!text) return ResultCode::noent;
    const auto document = tavrin::BoundedJson::parseOrDiscarded(*text);
    if (document.is_discarded() || !document.is_object() || document.value("contentType", std::string()) != kCompiledType)
        return ResultCode::format;
    const auto words = document.find("words");
    if (words == document.end() || !words->is_array()) return ResultCode::format;
    auto dictionary = std::make_shared<UserWordDictionary>();
    // at() throws on a missing key and get() on a wrong type; the handler below turns both into a
    // format error, so the fields need no checks one by one.
    try {
        for (const auto& item : *words) {
            UserWord word;
            word.headline = item.at("headline").get<std::string>();
            word.partOfSpeech = item.at("pos").get<std::string>();
            word.priority = item.at("priority").get<int>();
            word.moras = item.at("moras").get<std::vector<std::string>>();
            size_t total = 0;
            for (const auto& phrase : item.at("phrases")) {
                UserWordPhrase p;
                p.moraCount = phrase.at("moras").get<int>();
                p.accentDown = phrase.at("accentDown").get<int>();
                const std::string pause = phrase.at("pause").get<std::string>();
                // Any name other than "short" or "long" is read as no pause.
                p.pause = pause == "short" ? WordPause::shortPause : pause == "long" ? WordPause::longPause : WordPause::none;
                if (p.moraCount <= 0 || p.accentDown < 0 || p.accentDown > p.moraCount) return ResultCode::format;
                total += static_cast<size_t>(p.moraCount);
                word.phrases.push_back(p);
            }
            // The same rule as in the text form: the phrases together cover the reading exactly,
            // neither leaving moras over nor running past them.
            if (word.headline.empty() || word.phrases.empty() || total != word.moras.size()) return ResultCode::format;
            dictionary->words_.push_back(std::move(word));
        }
    } catch (const nlohmann::json::exception&) {
        return ResultCode::format;
    }
    out = std::move(dictionary);
    return ResultCode::ok;
}

} // namespace standin
