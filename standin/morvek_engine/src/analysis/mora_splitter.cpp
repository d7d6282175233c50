#include "analysis/mora_splitter.h"

#include "analysis/utf8.h"

#include <array>
#include <forward_list>
#include <iterator>
#include <memory>
#include <utility>

namespace standin {

namespace {

constexpr char32_t kKatakanaBlock = 0x30A0; // U+30A0..U+30FF: every first character of a mora

// The small kana and ゜ that continue a mora; their place in a two-character mora's row, or -1.
int continuation(char32_t c) {
    switch (c) {
        case U'ァ': return 0;
        case U'ィ': return 1;
        case U'ゥ': return 2;
        case U'ェ': return 3;
        case U'ォ': return 4;
        case U'ャ': return 5;
        case U'ュ': return 6;
        case U'ョ': return 7;
        case U'゜': return 8;
        default: return -1;
    }
}

// The UTF-8 of every mora of the inventory, made once; a split hands out views of them.
class MoraTexts {
public:
    static const MoraTexts& get() {
        static const MoraTexts texts;
        return texts;
    }

    std::string_view single(char32_t c) const { return singles_[c - kKatakanaBlock]; }
    // Empty when the two characters are no mora.
    std::string_view pair(char32_t first, int second) const {
        return first >= kKatakanaBlock && first < kKatakanaBlock + 0x60 ? pairs_[first - kKatakanaBlock][second]
                                                                       : std::string_view();
    }
    std::string_view triple(std::u32string_view chars) const {
        for (const auto& [key, text] : triples_) {
            if (key == chars) return text;
        }
        return {};
    }

private:
    MoraTexts() {
        for (char32_t c = kKatakanaBlock; c < kKatakanaBlock + 0x60; ++c) {
            singles_[c - kKatakanaBlock] = keep(std::u32string_view(&c, 1));
        }
        const std::pair<char32_t, std::u32string_view> twoChar[] = {
            {U'ヒ', U"ャュェョ"}, {U'フ', U"ァィェォャュョ"}, {U'プ', U"ァィェォ"}, {U'カ', U"゜"}, {U'キ', U"゜ャュェョ"},
            {U'ク', U"゜ァィェォ"}, {U'ケ', U"゜"}, {U'コ', U"゜"}, {U'ピ', U"ャュェョ"}, {U'ブ', U"ァィェォ"},
            {U'ビ', U"ャュェョ"}, {U'ヴ', U"ァィェォャュョ"}, {U'ム', U"ァィェォ"}, {U'ミ', U"ャュェョ"},
            {U'ル', U"ァィェォ"}, {U'リ', U"ャュェョ"}, {U'ウ', U"ィェォ"}, {U'イ', U"ェ"}, {U'グ', U"ァィェォ"},
            {U'ギ', U"ャュェョ"}, {U'ス', U"ァィェォ"}, {U'シ', U"ャュェョ"}, {U'ズ', U"ァィェォ"},
            {U'ジ', U"ャュェョ"}, {U'ト', U"ゥ"}, {U'ド', U"ゥ"}, {U'テ', U"ャィュョ"}, {U'ツ', U"ァィェォ"},
            {U'チ', U"ャュェョ"}, {U'デ', U"ャィュョ"}, {U'ヌ', U"ァィェォ"}, {U'ニ', U"ャュェョ"}};
        for (const auto& [first, seconds] : twoChar) {
            for (const char32_t second : seconds) {
                const char32_t chars[] = {first, second};
                pairs_[first - kKatakanaBlock][continuation(second)] = keep(std::u32string_view(chars, 2));
            }
        }
        for (const std::u32string_view chars :
             {U"スゥィ", U"ズゥィ", U"トゥァ", U"トゥィ", U"トゥェ", U"トゥォ", U"ドゥァ", U"ドゥィ", U"ドゥェ",
              U"ドゥォ", U"ティェ", U"ディェ", U"フィェ", U"ヴゥァ", U"ヴゥィ", U"ヴゥェ", U"ヴゥォ", U"ヴィェ"}) {
            triples_.emplace_back(chars, keep(chars));
        }
    }

    // Views of texts_, which holds every mora's UTF-8 and never changes after construction.
    std::string_view keep(std::u32string_view chars) { return texts_.emplace_front(Utf8::encode(chars)); }

    std::forward_list<std::string> texts_;
    std::array<std::string_view, 0x60> singles_;
    std::array<std::array<std::string_view, 9>, 0x60> pairs_;
    std::vector<std::pair<std::u32string_view, std::string_view>> triples_;
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' || c == U'　'; }

bool isHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ん'; }
bool isKatakana(char32_t c) { return c >= U'ァ' && c <= U'ヴ'; }

// Code points of a reading as katakana, chosen by `keep` (true: taken, false: skipped, nothing:
// the reading is refused), then grouped into moras written to `out`, which has room for one a
// byte; how many. Nothing when refused or a ゜ stands alone. A word's reading fits in the local
// buffer (there are never more code points than bytes).
template <typename Keep>
std::optional<size_t> splitWith(std::string_view reading, std::string_view* out, Keep keep) {
    char32_t local[48];
    std::unique_ptr<char32_t[]> longer;
    if (reading.size() > std::size(local)) longer = std::make_unique_for_overwrite<char32_t[]>(reading.size());
    char32_t* const chars = longer ? longer.get() : local;
    size_t count = 0;
    for (size_t at = 0; at < reading.size();) {
        char32_t c = Utf8::next(reading, at);
        const std::optional<bool> kept = keep(c);
        if (!kept) return std::nullopt;
        if (!*kept) continue;
        if (c >= 0x3041 && c <= 0x3096) c += 0x60;
        chars[count++] = c;
    }
    const MoraTexts& texts = MoraTexts::get();
    size_t moras = 0;
    for (size_t i = 0; i < count;) {
        std::string_view mora;
        // Only a small kana or ゜ can continue a mora: the tables are asked only then.
        const int second = i + 1 < count ? continuation(chars[i + 1]) : -1;
        if (second >= 0) {
            if (i + 2 < count && continuation(chars[i + 2]) >= 0) mora = texts.triple(std::u32string_view(chars + i, 3));
            if (!mora.empty()) {
                out[moras++] = mora;
                i += 3;
                continue;
            }
            mora = texts.pair(chars[i], second);
            if (!mora.empty()) {
                out[moras++] = mora;
                i += 2;
                continue;
            }
        }
        if (chars[i] == U'゜') return std::nullopt;
        out[moras++] = texts.single(chars[i]);
        ++i;
    }
    return moras;
}

std::optional<bool> keepReading(char32_t c) {
    if (isSpace(c)) return false;
    if (isHiragana(c) || isKatakana(c) || c == U'ー' || c == U'゜') return true;
    return std::nullopt;
}

std::optional<bool> keepKana(char32_t c) { return isHiragana(c) || isKatakana(c) || c == U'ー'; }

} // namespace

std::u32string MoraSplitter::toKatakana(const std::u32string& text) {
    std::u32string out = text;
    for (char32_t& c : out) {
        if (c >= 0x3041 && c <= 0x3096) c += 0x60;
    }
    return out;
}

bool MoraSplitter::splitInto(std::string_view reading, std::vector<std::string_view>& out) {
    const size_t before = out.size();
    out.resize(before + reading.size());
    const std::optional<size_t> count = splitInto(reading, out.data() + before);
    out.resize(before + count.value_or(0));
    return count.has_value();
}

std::optional<size_t> MoraSplitter::splitInto(std::string_view reading, std::string_view* out) {
    // Through a lambda, so that the test is inlined into the split rather than called.
    return splitWith(reading, out, [](char32_t c) { return keepReading(c); });
}

size_t MoraSplitter::splitKanaOf(std::string_view text, std::string_view* out) {
    return splitWith(text, out, [](char32_t c) { return keepKana(c); }).value_or(0);
}

std::optional<std::vector<std::string>> MoraSplitter::split(std::string_view reading) {
    std::vector<std::string_view> views;
    if (!splitInto(reading, views)) return std::nullopt;
    return std::vector<std::string>(views.begin(), views.end());
}

} // namespace standin
