// One unit of a sentence on its way to accent phrases: a word with its reading and accent, a
// pause mark, a boundary, or a dictionary sentence to splice in.
#pragma once

#include "analysis/sentence_builder.h"
#include "user_word_dictionary.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace standin {

enum class TokenKind { word, pause, boundary, splice };

struct Token {
    TokenKind kind = TokenKind::word;
    std::string surface;
    std::string pos;    // major part of speech: 名詞, 動詞, 助詞 ...
    std::string pos1;   // first sub-class: 数, 接尾, 非自立 ...
    std::string baseForm;
    std::string conjugation; // conjugation type: 特殊・マス, 特殊・ダ, 五段・ラ行 ...
    std::string form;        // conjugated form: 未然形, 連用タ接続 ...
    std::vector<std::string> moras;
    int accent = 0;            // own nucleus, 1-based, 0 flat
    std::string chainRule;     // how it changes the phrase accent when it joins one ("C1", "名詞%F2@1/...")
    std::vector<UserWordPhrase> presetPhrases; // a user word's own phrases
    bool startsPhrase = false; // never joins the phrase before it (a month after a year)
    PauseKind pause = PauseKind::none;
    const nlohmann::ordered_json* sentence = nullptr; // splice: a dictionary sentence
};

} // namespace standin
