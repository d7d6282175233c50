// One unit of a sentence on its way to accent phrases: a word with its reading and accent, a
// pause mark, a boundary, or a dictionary sentence to splice in. Its texts are views: into the
// analysis it came from, a user dictionary, literals or the tokenizer's made texts, which all
// outlive the sentence's tokens (a copy of each field was most of a word's cost). So are its moras
// and a user word's phrases, which a MoraStore and the user dictionary keep.
#pragma once

#include "analysis/sentence_builder.h"
#include "user_word_dictionary.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string_view>

namespace standin {

enum class TokenKind { word, pause, boundary, splice };

// The parts of speech and first sub-classes the accent rules ask about. They are found once per
// token from its fields (comparing the fields' text at every rule was a tenth of phrase building).
enum class PartOfSpeech : unsigned char {
    other,
    noun,       // 名詞
    verb,       // 動詞
    adjective,  // 形容詞
    particle,   // 助詞
    auxiliary,  // 助動詞
    prefix,     // 接頭詞
    adnominal,  // 連体詞
};
enum class SubClass : unsigned char {
    other,
    dependent,     // 非自立
    suffix,        // 接尾
    number,        // 数
    pronoun,       // 代名詞
    adverbial,     // 副詞可能
    verbalNoun,    // サ変接続
    general,       // 一般
    conjunctive,   // 接続助詞
    binding,       // 係助詞
    adnominalizer, // 連体化
};

struct Token {
    // A constructor of its own, not a defaulted one: then a token made in place (emplace_back())
    // is not zeroed whole before its members are set one by one, which was a third of the
    // tokenizer's own time.
    Token() {}

    TokenKind kind = TokenKind::word;
    std::string_view surface;
    std::string_view pos;    // major part of speech: 名詞, 動詞, 助詞 ...
    std::string_view pos1;   // first sub-class: 数, 接尾, 非自立 ...
    std::string_view pos2;   // second sub-class: 助数詞, 副詞可能 ...
    std::string_view baseForm;
    std::string_view conjugation; // conjugation type: 特殊・マス, 特殊・ダ, 五段・ラ行 ...
    std::string_view form;        // conjugated form: 未然形, 連用タ接続 ...
    std::span<const std::string_view> moras;
    int accent = 0;            // own nucleus, 1-based, 0 flat
    std::string_view chainRule; // how it changes the phrase accent when it joins one ("C1", "名詞%F2@1/...")
    std::span<const UserWordPhrase> presetPhrases; // a user word's own phrases
    bool startsPhrase = false; // never joins the phrase before it (a month after a year)
    PauseKind pause = PauseKind::none;
    const nlohmann::ordered_json* sentence = nullptr; // splice: a dictionary sentence
    PartOfSpeech posClass = PartOfSpeech::other; // of `pos`, once classify has run
    SubClass pos1Class = SubClass::other;        // of `pos1`, once classify has run

    // Finds the classes of the fields; whoever makes a token calls it once its fields are final.
    void classify();
};

} // namespace standin
