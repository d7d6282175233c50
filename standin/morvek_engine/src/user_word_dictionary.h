// User word dictionary: words with their reading and accent that take precedence over the
// analysis dictionary. The text form is the editor's word file ("#" header, then
// "part of speech;headline;priority;reading;accent" lines); the compiled form is our JSON.
#pragma once

#include "result_code.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace standin {

enum class WordPause { none, shortPause, longPause };

struct UserWordPhrase {
    int moraCount = 0;
    int accentDown = 0; // 0: no fall in the phrase
    WordPause pause = WordPause::none;
    bool operator==(const UserWordPhrase&) const = default;
};

struct UserWord {
    std::string headline;
    std::string partOfSpeech;
    int priority = 2000; // 1 is the highest
    std::vector<std::string> moras;
    std::vector<UserWordPhrase> phrases;
    bool operator==(const UserWord&) const = default;
};

class UserWordDictionary {
public:
    // Text file to compiled file. `noent`: source missing; `format`: a line we cannot read.
    static ResultCode compile(const std::filesystem::path& textPath, const std::filesystem::path& binPath);
    static ResultCode load(const std::filesystem::path& binPath, std::shared_ptr<const UserWordDictionary>& out);
    // One entry line of the text form; false when it is not a valid entry.
    static bool parseLine(const std::string& line, UserWord& out);

    const std::vector<UserWord>& words() const { return words_; }

private:
    std::vector<UserWord> words_;
};

} // namespace standin
