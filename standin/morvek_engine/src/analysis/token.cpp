#include "analysis/token.h"

#include <cstring>
#include <utility>

using namespace std::string_view_literals;

namespace standin {

namespace {

// The names of a table differ in their length or their first character (three bytes), so one
// candidate is found by those and compared in full.
template <typename Class, size_t N>
Class classOf(std::string_view text, const std::pair<std::string_view, Class> (&table)[N]) {
    if (text.size() < 3) return Class::other;
    for (const auto& [name, value] : table) {
        if (name.size() != text.size() || std::memcmp(name.data(), text.data(), 3) != 0) continue;
        // The rest byte by byte: a few bytes, where a library comparison cost more than the search.
        for (size_t i = 3; i < name.size(); ++i) {
            if (name[i] != text[i]) return Class::other;
        }
        return value;
    }
    return Class::other;
}

} // namespace

void Token::classify() {
    static constexpr std::pair<std::string_view, PartOfSpeech> kPos[] = {
        {"名詞"sv, PartOfSpeech::noun},       {"動詞"sv, PartOfSpeech::verb},     {"形容詞"sv, PartOfSpeech::adjective},
        {"助詞"sv, PartOfSpeech::particle},   {"助動詞"sv, PartOfSpeech::auxiliary}, {"接頭詞"sv, PartOfSpeech::prefix},
        {"連体詞"sv, PartOfSpeech::adnominal}};
    static constexpr std::pair<std::string_view, SubClass> kPos1[] = {
        {"非自立"sv, SubClass::dependent},  {"接尾"sv, SubClass::suffix},         {"数"sv, SubClass::number},
        {"代名詞"sv, SubClass::pronoun},    {"副詞可能"sv, SubClass::adverbial},  {"サ変接続"sv, SubClass::verbalNoun},
        {"一般"sv, SubClass::general},      {"接続助詞"sv, SubClass::conjunctive}, {"係助詞"sv, SubClass::binding},
        {"連体化"sv, SubClass::adnominalizer}};
    posClass = classOf(pos, kPos);
    pos1Class = classOf(pos1, kPos1);
}

} // namespace standin
