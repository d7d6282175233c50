#include "analysis/mora_splitter.h"

#include "analysis/utf8.h"

#include <iterator>
#include <set>
#include <string_view>

namespace standin {

namespace {

// Transparent, so that a mora is looked up as a view of the reading, without a string of its own.
using MoraSet = std::set<std::u32string, std::less<>>;

const MoraSet& threeCharMoras() {
    static const MoraSet moras = {U"スゥィ", U"ズゥィ", U"トゥァ", U"トゥィ", U"トゥェ", U"トゥォ",
                                                   U"ドゥァ", U"ドゥィ", U"ドゥェ", U"ドゥォ", U"ティェ", U"ディェ",
                                                   U"フィェ", U"ヴゥァ", U"ヴゥィ", U"ヴゥェ", U"ヴゥォ", U"ヴィェ"};
    return moras;
}

const MoraSet& twoCharMoras() {
    static const MoraSet moras = [] {
        const std::pair<char32_t, std::u32string> table[] = {
            {U'ヒ', U"ャュェョ"}, {U'フ', U"ァィェォャュョ"}, {U'プ', U"ァィェォ"}, {U'カ', U"゜"}, {U'キ', U"゜ャュェョ"},
            {U'ク', U"゜ァィェォ"}, {U'ケ', U"゜"}, {U'コ', U"゜"}, {U'ピ', U"ャュェョ"}, {U'ブ', U"ァィェォ"},
            {U'ビ', U"ャュェョ"}, {U'ヴ', U"ァィェォャュョ"}, {U'ム', U"ァィェォ"}, {U'ミ', U"ャュェョ"},
            {U'ル', U"ァィェォ"}, {U'リ', U"ャュェョ"}, {U'ウ', U"ィェォ"}, {U'イ', U"ェ"}, {U'グ', U"ァィェォ"},
            {U'ギ', U"ャュェョ"}, {U'ス', U"ァィェォ"}, {U'シ', U"ャュェョ"}, {U'ズ', U"ァィェォ"},
            {U'ジ', U"ャュェョ"}, {U'ト', U"ゥ"}, {U'ド', U"ゥ"}, {U'テ', U"ャィュョ"}, {U'ツ', U"ァィェォ"},
            {U'チ', U"ャュェョ"}, {U'デ', U"ャィュョ"}, {U'ヌ', U"ァィェォ"}, {U'ニ', U"ャュェョ"}};
        MoraSet out;
        for (const auto& [first, seconds] : table) {
            for (const char32_t second : seconds) out.insert(std::u32string{first, second});
        }
        return out;
    }();
    return moras;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' || c == U'　'; }

} // namespace

std::u32string MoraSplitter::toKatakana(const std::u32string& text) {
    std::u32string out = text;
    for (char32_t& c : out) {
        if (c >= 0x3041 && c <= 0x3096) c += 0x60;
    }
    return out;
}

std::optional<std::vector<std::string>> MoraSplitter::split(const std::string& reading) {
    // Code points of the reading as katakana, without white space; a word's reading fits in the
    // local buffer (there are never more code points than bytes).
    char32_t local[48];
    std::u32string longer;
    if (reading.size() > std::size(local)) longer.resize(reading.size());
    char32_t* const chars = longer.empty() ? local : longer.data();
    size_t count = 0;
    for (size_t at = 0; at < reading.size();) {
        char32_t c = Utf8::next(reading, at);
        if (isSpace(c)) continue;
        const bool allowed = (c >= U'ぁ' && c <= U'ん') || (c >= U'ァ' && c <= U'ヴ') || c == U'ー' || c == U'゜';
        if (!allowed) return std::nullopt;
        if (c >= 0x3041 && c <= 0x3096) c += 0x60;
        chars[count++] = c;
    }
    const std::u32string_view text(chars, count);
    // Only a small kana or ゜ can continue a mora: the sets are asked only then.
    const auto continues = [](char32_t c) {
        return c == U'ァ' || c == U'ィ' || c == U'ゥ' || c == U'ェ' || c == U'ォ' || c == U'ャ' || c == U'ュ' ||
               c == U'ョ' || c == U'゜';
    };
    std::vector<std::string> moras;
    moras.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t length = 1;
        if (i + 1 < text.size() && continues(text[i + 1])) {
            if (i + 3 <= text.size() && continues(text[i + 2]) &&
                threeCharMoras().contains(text.substr(i, 3))) {
                length = 3;
            } else if (twoCharMoras().contains(text.substr(i, 2))) {
                length = 2;
            }
        }
        if (length == 1 && text[i] == U'゜') return std::nullopt;
        std::string& mora = moras.emplace_back();
        for (const char32_t c : text.substr(i, length)) Utf8::append(mora, c);
        i += length;
    }
    return moras;
}

} // namespace standin
