/*
 * Turns a written number into katakana number words and adapts them to the counter that follows.
 * read sorts the text into dotted parts, kanji with power words or plain digits, and readInteger
 * builds the words in groups below 10000. The resulting NumberReading carries the words together
 * with the value and the kind of its last word. withCounter and dayOfMonth choose irregular words
 * by the value and sound changes by that kind, so code that changes the words must keep both in
 * step.
 */
#include "analysis/number_reader.h"

#include "analysis/mora_splitter.h"
#include "analysis/utf8.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace standin {

namespace {

// Indexed by digit value. These are the default readings; withCounter replaces the last one where
// a counter wants another, such as シチ or ク before 時.
const char* const kDigits[] = {"ゼロ", "イチ", "ニ", "サン", "ヨン", "ゴ", "ロク", "ナナ", "ハチ", "キュー"};
// Own accents of the single number words (1-based nucleus, 0 flat).
constexpr std::pair<std::string_view, int> kWordAccent[] = {
    {"ゼロ", 1}, {"イチ", 2}, {"ニ", 1},   {"サン", 0},   {"ヨン", 1},   {"ゴ", 1},   {"ロク", 2},
    {"ナナ", 1}, {"ハチ", 2}, {"キュー", 1}, {"ジュー", 1}, {"ヒャク", 2}, {"セン", 1}, {"マン", 1}};

// Accepts full-width digits and kanji digits; a half-width digit gives -1 like any other
// character.
int digitValue(char32_t c) {
    if (c >= U'０' && c <= U'９') return static_cast<int>(c - U'０');
    // A view, not a string: every character of every numeral noun is asked about.
    static constexpr std::u32string_view kanji = U"〇一二三四五六七八九";
    // The position in the view is the digit's value, so the order of the characters matters. 零 is
    // tested apart because 〇 already holds place 0.
    const auto at = kanji.find(c);
    if (at != std::u32string_view::npos) return static_cast<int>(at);
    if (c == U'零') return 0;
    return -1;
}

long long powerValue(char32_t c) {
    switch (c) {
    case U'十': return 10;
    case U'百': return 100;
    case U'千': return 1000;
    case U'万': return 10000;
    case U'億': return 100000000LL;
    case U'兆': return 1000000000000LL;
    default: return 0;
    }
}

// One group below 10000, appended to `out`; returns the kind of its last element.
int readGroup(int group, std::vector<std::string>& out) {
    // Overwritten from the thousands down, so the last part that is not zero decides: 320 returns
    // 10 and 325 returns 5. A group of 0 adds no words and returns 0.
    int kind = 0;
    const int thousands = group / 1000, hundreds = group / 100 % 10, tens = group / 10 % 10, units = group % 10;
    if (thousands) {
        if (thousands == 3) {
            out.insert(out.end(), {"サン", "ゼン"});
        } else if (thousands == 8) {
            out.insert(out.end(), {"ハッ", "セン"});
        } else {
            // A leading one is silent before セン, and likewise before ヒャク and ジュー below: 1110 reads
            // セン, ヒャク, ジュー.
            if (thousands != 1) out.push_back(kDigits[thousands]);
            out.push_back("セン");
        }
        kind = 1000;
    }
    if (hundreds) {
        if (hundreds == 3) {
            out.insert(out.end(), {"サン", "ビャク"});
        } else if (hundreds == 6) {
            out.insert(out.end(), {"ロッ", "ピャク"});
        } else if (hundreds == 8) {
            out.insert(out.end(), {"ハッ", "ピャク"});
        } else {
            if (hundreds != 1) out.push_back(kDigits[hundreds]);
            out.push_back("ヒャク");
        }
        kind = 100;
    }
    if (tens) {
        if (tens != 1) out.push_back(kDigits[tens]);
        out.push_back("ジュー");
        kind = 10;
    }
    if (units) {
        out.push_back(kDigits[units]);
        kind = units;
    }
    return kind;
}

// Takes the value apart from the largest unit down. 20024 gives a count of 2 for マン and a rest of
// 24, so the words are ニ, マン, ニ, ジュー, ヨン and lastKind is 4.
NumberReading readInteger(long long value) {
    NumberReading reading;
    reading.value = value;
    if (value == 0) {
        reading.elements = {"ゼロ"};
        reading.isSingleDigit = true;
        return reading;
    }
    static const std::pair<long long, const char*> kUnits[] = {{1000000000000LL, "チョー"}, {100000000LL, "オク"}, {10000, "マン"}};
    long long rest = value;
    for (const auto& [unit, name] : kUnits) {
        const long long count = rest / unit;
        // A unit without a count is left out altogether, so 100000000 reads イチ, オク with no マン.
        if (count == 0) continue;
        rest %= unit;
        readGroup(static_cast<int>(count), reading.elements);
        // The count's last word is shortened before チョー: 21 gives ニ, ジュー, イッ, チョー, while 11 keeps
        // its イチ.
        if (std::string(name) == "チョー" && (count % 10 == 1 || count % 10 == 8) && count % 100 != 11) {
            reading.elements.back() = count % 10 == 1 ? "イッ" : "ハッ"; // イッチョー, ハッチョー
        }
        reading.elements.push_back(name);
        // After a large unit no digit, ten or hundred stands last, so 0 keeps the sound changes
        // from applying. A remaining group below sets the kind anew.
        reading.lastKind = 0;
    }
    if (rest) reading.lastKind = readGroup(static_cast<int>(rest), reading.elements);
    reading.isSingleDigit = value < 10;
    return reading;
}

// Needs at least one character, each of them a digit, because the last one is read with back() and
// digitValue serves as an index. The numeric value is not set here.
NumberReading readDigitByDigit(const std::u32string& digits) {
    NumberReading reading;
    for (const char32_t c : digits) reading.elements.push_back(kDigits[digitValue(c)]);
    reading.lastKind = digitValue(digits.back());
    reading.isSingleDigit = digits.size() == 1;
    return reading;
}

// Kanji numerals with power words (二千二十四, 三百五十万).
std::optional<long long> parsePositionalKanji(const std::u32string& text) {
    // `digit` waits for its power word (-1: none waiting), `section` sums the group below 10000,
    // and `total` holds the groups closed by 万, 億 or 兆. For 三百五十万 the section grows to 300, then
    // 350, and 万 makes the total 3500000.
    long long total = 0, section = 0, digit = -1;
    for (const char32_t c : text) {
        const int d = digitValue(c);
        if (d >= 0) {
            // Two digits in a row have no place value among power words, so ２０万 is refused while
            // ２万 is read.
            if (digit >= 0) return std::nullopt;
            digit = d;
            continue;
        }
        const long long power = powerValue(c);
        if (power == 0) return std::nullopt;
        if (power >= 10000) {
            section += digit >= 0 ? digit : 0;
            // A bare 万 counts as one, giving 10000.
            if (section == 0) section = 1;
            total += section * power;
            section = 0;
        } else {
            // A power word without a digit before it counts once: 十 adds 10, 二十 adds 20.
            section += (digit >= 0 ? digit : 1) * power;
        }
        digit = -1;
    }
    // Units have no power word to close them: the 四 of 二千二十四 is added here, making 2024.
    if (digit >= 0) section += digit;
    return total + section;
}

// The consonant row of a katakana word's first mora, as far as it shortens a number before it.
enum class Row { other, k, s, t, h, p };

// Looks at the first character alone, so キョ is in the k row. Voiced kana, hiragana and an empty
// reading fall to `other`, which never shortens a number.
Row rowOf(const std::string& kana) {
    const std::u32string text = Utf8::decode(kana);
    if (text.empty()) return Row::other;
    const std::u32string_view rows[] = {U"カキクケコ", U"サシスセソ", U"タチツテト", U"ハヒフヘホ", U"パピプペポ"};
    const Row kinds[] = {Row::k, Row::s, Row::t, Row::h, Row::p};
    for (size_t r = 0; r < std::size(rows); ++r) {
        if (rows[r].find(text.front()) != std::u32string_view::npos) return kinds[r];
    }
    return Row::other;
}

// The last number word shortened to a geminate before a word of `row` (イチ → イッ before サツ),
// or nothing when it keeps its sound. 1, 8 and 10 shorten before k, s, t, h and p; 6 and 100
// only before k, h and p (ロッカイ, ロクサツ).
std::optional<std::string> geminated(const NumberReading& number, Row row) {
    if (row == Row::other || number.elements.empty()) return std::nullopt;
    const std::string& last = number.elements.back();
    const bool anyRow = number.lastKind == 1 || number.lastKind == 8 || number.lastKind == 10;
    const bool labialOrVelar = row == Row::k || row == Row::h || row == Row::p;
    if (!anyRow && !((number.lastKind == 6 || number.lastKind == 100) && labialOrVelar)) return std::nullopt;
    static const std::map<std::string, std::string> kShort = {{"イチ", "イッ"},   {"ハチ", "ハッ"},
                                                              {"ロク", "ロッ"},   {"ジュー", "ジュッ"},
                                                              {"ヒャク", "ヒャッ"}, {"ビャク", "ビャッ"},
                                                              {"ピャク", "ピャッ"}};
    // The word itself picks the short form, since one kind covers several words: a last hundred
    // may be ヒャク, ビャク or ピャク, so 300 gives ビャッ and 600 gives ピャッ.
    const auto it = kShort.find(last);
    if (it == kShort.end()) return std::nullopt;
    return it->second;
}

bool isKanji(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || c == U'々'; }

// Whether a counter is a Sino-Japanese word, the kind whose first sound shortens the number
// before it: written in kanji (か月 and ヶ月 count), and of one or two moras shaped like a
// Chinese reading (サツ, ハイ, シン, コ), or longer and of several kanji (シューカン, カゲツ).
// Loan words (ページ, キロ) and native readings (クミ, ハコ) keep the number whole.
bool isSinoJapaneseCounter(const std::string& surface, const std::string& reading) {
    const std::u32string text = Utf8::decode(surface);
    size_t kanji = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        // The month mark counts as a kanji only in first place and with something after it, so か月
        // comes to two and passes without a look at its reading.
        const bool monthMark = k == 0 && text.size() > 1 && std::u32string_view(U"ヶケかカ").find(text[k]) != std::u32string_view::npos;
        if (!isKanji(text[k]) && !monthMark) return false;
        ++kanji;
    }
    if (kanji == 0) return false;
    if (kanji > 1) return true;
    const auto moras = MoraSplitter::split(reading);
    // split also refuses a reading with characters other than kana, which then leaves the number
    // whole.
    if (!moras || moras->empty() || moras->size() > 2) return false;
    static const std::u32string_view kSecond = U"ンーイウツチクキ";
    // A reading of one mora has no second to test; ン stands in for it and passes, so コ is
    // accepted.
    const std::u32string second = moras->size() == 2 ? Utf8::decode((*moras)[1]) : U"ン";
    // サツ passes by its ツ, while クミ fails on ミ. A second mora of two characters, such as シャ, fails
    // too.
    return second.size() == 1 && kSecond.find(second[0]) != std::u32string_view::npos;
}

// ハ行 to パ行 for the first mora of a word after a geminate (ハイ → パイ).
std::string toSemiVoiced(const std::string& kana) {
    std::u32string text = Utf8::decode(kana);
    const std::u32string_view from = U"ハヒフヘホ", to = U"パピプペポ";
    const auto at = text.empty() ? std::u32string_view::npos : from.find(text.front());
    // Both rows are in the same order, so a position in one serves the other. What follows the
    // first character stays: ヒョー becomes ピョー.
    if (at != std::u32string_view::npos) text.front() = to[at];
    return Utf8::encode(text);
}

// Appends the fraction after テン, the number before it shortened where it is (イッテン, ジュッテン).
void appendFraction(NumberReading& reading, const std::u32string& fraction) {
    // Must run before テン is added, because geminated looks at the last word and its kind.
    if (auto shortened = geminated(reading, Row::t)) reading.elements.back() = *shortened;
    reading.elements.push_back("テン");
    for (const char32_t c : fraction) reading.elements.push_back(kDigits[digitValue(c)]);
    reading.lastKind = 0;
    // A negative value marks a number that is not whole: withCounter and dayOfMonth give nothing
    // for it.
    reading.value = -1;
    reading.isSingleDigit = false;
}

// A run of digits read as a number, or digit by digit when it is a code (a leading zero) or too
// long to be a number.
NumberReading readDigits(const std::u32string& digits) {
    // A single zero is still a number, but ００７ is read ゼロ, ゼロ, ナナ. Up to sixteen digits fit a long
    // long and leave at most 9999 for 兆, which is what readGroup can take.
    if ((digits.size() > 1 && digitValue(digits[0]) == 0) || digits.size() > 16) return readDigitByDigit(digits);
    long long value = 0;
    for (const char32_t c : digits) value = value * 10 + digitValue(c);
    return readInteger(value);
}

// Dotted parts (a version or section number): each part a number, テン between them.
std::optional<NumberReading> readDotted(const std::vector<std::u32string>& parts) {
    NumberReading reading;
    for (size_t k = 0; k < parts.size(); ++k) {
        // Catches two dots in a row as well as a dot at either end.
        if (parts[k].empty()) return std::nullopt;
        for (const char32_t c : parts[k]) {
            if (c < U'０' || c > U'９') return std::nullopt;
        }
        NumberReading part = readDigits(parts[k]);
        if (k > 0) {
            if (auto shortened = geminated(reading, Row::t)) reading.elements.back() = *shortened;
            reading.elements.push_back("テン");
        }
        reading.elements.insert(reading.elements.end(), part.elements.begin(), part.elements.end());
        // The next round needs this part's kind to shorten its last word: １．２．３ becomes イッ, テン, ニ,
        // テン, サン.
        reading.lastKind = part.lastKind;
    }
    // Cleared once the parts are joined, so that the last part's digit causes no sound change in a
    // counter.
    reading.lastKind = 0;
    return reading;
}

} // namespace

// The separators ， and ． are not number characters; read deals with them before it asks here.
bool NumberReader::isNumberChar(char32_t c) { return digitValue(c) >= 0 || powerValue(c) > 0; }

// Gives nothing for text it cannot read whole; no partial reading is returned.
std::optional<NumberReading> NumberReader::read(const std::u32string& text) {
    if (text.empty()) return std::nullopt;
    if (std::count(text.begin(), text.end(), U'．') > 1) {
        std::vector<std::u32string> parts(1);
        for (const char32_t c : text) {
            if (c == U'．') {
                parts.emplace_back();
            } else {
                parts.back().push_back(c);
            }
        }
        return readDotted(parts);
    }
    std::u32string integer, fraction;
    bool inFraction = false, hasPower = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // Commas are dropped wherever they stand, without a check of the grouping: １，２３４ is 1234.
        if (c == U'，') continue;
        if (c == U'．') {
            inFraction = true;
            continue;
        }
        if (!isNumberChar(c)) return std::nullopt;
        hasPower |= powerValue(c) > 0;
        (inFraction ? fraction : integer).push_back(c);
    }
    // A number must have something before its dot, so ．５ is refused. A dot at the end is
    // tolerated: ５． reads as 5.
    if (integer.empty()) return std::nullopt;
    NumberReading reading;
    // Kanji digits without a power word go the way of plain digits: 二〇二四 is 2024, the same value
    // as 二千二十四.
    if (hasPower) {
        const auto value = parsePositionalKanji(integer);
        if (!value) return std::nullopt;
        reading = readInteger(*value);
    } else {
        reading = readDigits(integer);
    }
    if (!fraction.empty()) {
        for (const char32_t c : fraction) {
            // Power words after the dot are refused, as they have no entry in the digit table:
            // ３．５万 gives nothing.
            if (digitValue(c) < 0) return std::nullopt;
        }
        appendFraction(reading, fraction);
    }
    return reading;
}

// The result is a mora position counted from 1 over the joined words, with 0 for flat.
int NumberReader::accentOf(const NumberReading& number) {
    if (number.elements.empty()) return 0;
    if (number.elements.size() == 1) {
        for (const auto& [word, accent] : kWordAccent) {
            if (word == number.elements.front()) return accent;
        }
        // Words missing from the table take the first mora, such as ニー and ゴー of a telephone
        // number.
        return 1;
    }
    auto moraCount = [](std::string_view kana) {
        int count = 0;
        for (size_t i = 0; i < kana.size();) {
            const char32_t c = Utf8::next(kana, i);
            // The small ャ, ュ and ョ share the mora before them, while ー and ッ count: キュー is two.
            if (!(c == U'ャ' || c == U'ュ' || c == U'ョ')) ++count;
        }
        return count;
    };
    // The nucleus falls on the last number word, or on the multiplier before a final power word
    // (サ'ンビャク, ニジューヨ'ン).
    size_t last = number.elements.size() - 1;
    const std::string& final = number.elements[last];
    const bool powerWord = final == "ジュー" || final == "ヒャク" || final == "ビャク" || final == "ピャク" ||
                           final == "セン" || final == "ゼン";
    if (powerWord && last > 0) --last;
    int before = 0;
    for (size_t i = 0; i < last; ++i) before += moraCount(number.elements[i]);
    // The nucleus is the first mora of the chosen word. For 24 the words ニ and ジュー make three
    // moras before ヨン, so it is 4; for 300 the choice moves back to サン and it is 1.
    return before + 1;
}

std::optional<CounterReading> NumberReader::dayOfMonth(const NumberReading& number) {
    if (number.value < 1 || number.value > 31) return std::nullopt;
    // The first has to be handled here, since withCounter's words for 日 start at 2. The number's
    // list stays empty because ツイタチ covers number and counter together.
    if (number.value == 1) return CounterReading{{}, "ツイタチ", 4};
    if (number.value == 14 || number.value == 24) {
        CounterReading out;
        out.numberElements = number.elements;
        // withCounter lists ヨッカ under the exact value 4, which 14 and 24 do not match; here 14
        // becomes ジュー, ヨッ, カ.
        out.numberElements.back() = "ヨッ";
        out.counter = "カ";
        return out;
    }
    return withCounter(number, "日");
}

// Uses the long ニー and ゴー, and skips characters that are not digits. Neither the value nor place
// values come into it.
NumberReading NumberReader::readTelephoneDigits(const std::u32string& digits) {
    static const char* const kTelephoneDigits[] = {"ゼロ", "イチ", "ニー", "サン", "ヨン",
                                                   "ゴー", "ロク", "ナナ", "ハチ", "キュー"};
    NumberReading reading;
    for (const char32_t c : digits) {
        const int d = digitValue(c);
        if (d >= 0) reading.elements.push_back(kTelephoneDigits[d]);
    }
    reading.lastKind = digits.empty() ? 0 : std::max(digitValue(digits.back()), 0);
    reading.isSingleDigit = digits.size() == 1;
    return reading;
}

std::optional<CounterReading> NumberReader::withCounter(const NumberReading& number, const std::string& counter,
                                                        const std::string& counterReading) {
    // Fractions end here, as appendFraction gave them the value -1.
    if (number.elements.empty() || number.value < 0) return std::nullopt;
    struct Change {
        const char* element;
        const char* counter;
    };
    // Sound changes by the kind of the number's last word.
    static const std::map<std::string, std::map<int, Change>> kChanges = {
        {"本", {{1, {"イッ", "ポン"}}, {3, {"サン", "ボン"}}, {6, {"ロッ", "ポン"}}, {8, {"ハッ", "ポン"}}, {10, {"ジュッ", "ポン"}}, {100, {"ヒャッ", "ポン"}}, {1000, {"セン", "ボン"}}}},
        {"分", {{1, {"イッ", "プン"}}, {3, {"サン", "プン"}}, {4, {"ヨン", "プン"}}, {6, {"ロッ", "プン"}}, {8, {"ハッ", "プン"}}, {10, {"ジュッ", "プン"}}, {100, {"ヒャッ", "プン"}}}},
        {"匹", {{1, {"イッ", "ピキ"}}, {3, {"サン", "ビキ"}}, {6, {"ロッ", "ピキ"}}, {8, {"ハッ", "ピキ"}}, {10, {"ジュッ", "ピキ"}}, {100, {"ヒャッ", "ピキ"}}}},
        {"階", {{1, {"イッ", "カイ"}}, {3, {"サン", "ガイ"}}, {6, {"ロッ", "カイ"}}, {8, {"ハッ", "カイ"}}, {10, {"ジュッ", "カイ"}}, {100, {"ヒャッ", "カイ"}}}},
        {"人", {{4, {"ヨ", "ニン"}}}},
        {"年", {{4, {"ヨ", "ネン"}}}},
        {"円", {{4, {"ヨ", "エン"}}}},
        {"時", {{4, {"ヨ", "ジ"}}, {7, {"シチ", "ジ"}}, {9, {"ク", "ジ"}}}},
        {"月", {{4, {"シ", "ガツ"}}, {7, {"シチ", "ガツ"}}, {9, {"ク", "ガツ"}}}},
    };
    // Counters whose small numbers are words of their own.
    static const std::map<std::string, std::map<long long, std::pair<const char*, int>>> kWords = {
        {"人", {{1, {"ヒトリ", 2}}, {2, {"フタリ", 3}}}},
        {"日", {{2, {"フツカ", 0}}, {3, {"ミッカ", 0}}, {4, {"ヨッカ", 0}}, {5, {"イツカ", 0}}, {6, {"ムイカ", 0}},
                {7, {"ナノカ", 0}}, {8, {"ヨーカ", 0}}, {9, {"ココノカ", 0}}, {10, {"トーカ", 0}}, {20, {"ハツカ", 0}}}},
    };
    const auto word = kWords.find(counter);
    if (word != kWords.end()) {
        // Matched by the whole value, not the last digit: 2 before 人 is フタリ, but 12 finds no word
        // here and goes on to the changes.
        const auto it = word->second.find(number.value);
        if (it != word->second.end()) return CounterReading{{}, it->second.first, it->second.second};
    }
    const auto changes = kChanges.find(counter);
    if (changes != kChanges.end()) {
        // Matched by the last word's kind, so 24 before 人 follows the entry for 4 and ends in ヨ,
        // ニン. A counter listed here never reaches the general rule below, even when its kind has
        // no entry.
        const auto change = changes->second.find(number.lastKind);
        if (change == changes->second.end()) return std::nullopt;
        CounterReading out;
        out.numberElements = number.elements;
        out.numberElements.back() = change->second.element;
        // A shortened hundred keeps its own sound (サンビャッポン, ロッピャッピキ).
        if (out.numberElements.back().ends_with("ッ")) {
            // Asks with the unchanged `number`, whose last word still tells the hundreds apart:
            // 300 before 本 gets ヒャッ from the table, then ビャッ here.
            if (auto shortened = geminated(number, rowOf(change->second.counter))) out.numberElements.back() = *shortened;
        }
        out.counter = change->second.counter;
        return out;
    }
    // The general rule for unlisted counters. One with the reading サツ turns 1 into イッ, サツ but
    // leaves 6 alone, as ロク does not shorten before the s row.
    if (!isSinoJapaneseCounter(counter, counterReading)) return std::nullopt;
    const Row row = rowOf(counterReading);
    const auto shortened = geminated(number, row);
    if (!shortened) return std::nullopt;
    CounterReading out;
    out.numberElements = number.elements;
    out.numberElements.back() = *shortened;
    // Reached only after a shortening, which is what turns the h row into p: 8 with ハイ gives ハッ,
    // パイ.
    out.counter = row == Row::h ? toSemiVoiced(counterReading) : counterReading;
    return out;
}

} // namespace standin
