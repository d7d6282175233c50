// Reads numbers written in digits or kanji numerals as Japanese does, with the sound changes of
// the number words (サンビャク, ロッピャク, ハッセン) and of common counters (イッポン, ヨネン).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct NumberReading {
    std::vector<std::string> elements; // katakana number words in order, e.g. サン, ビャク, ゴ, ジュー
    int lastKind = 0;                  // 1..9 last digit, 10/100/1000 a final power word, 0 zero/other
    bool isSingleDigit = false;
    long long value = -1;              // -1 when read digit by digit or with a fraction
};

struct CounterReading {
    std::vector<std::string> numberElements; // replaces the number's elements
    std::string counter;                     // the counter's reading
    int accent = -1;                         // accent of the whole when the pair is one word, else -1
};

struct NumberReader {
    // `text`: full-width digits (with "，" grouping and one "．" fraction) or kanji numerals.
    // Dotted numbers (２．６．２６) read each part as a number with テン between.
    static std::optional<NumberReading> read(const std::u32string& text);
    static bool isNumberChar(char32_t c);
    // The number read with the counter that follows it (its surface and katakana reading), when
    // the pair changes its sound: words of their own (フタリ, ミッカ), irregular counters (サンボン,
    // ヨジ), and otherwise, for counters of Chinese origin, by their first sound: 1, 6, 8, 10 and
    // 100 shorten before k, s, t and h/p with h turning into p (イッサツ, ロッカイ, ハッシン, ジュッパイ).
    static std::optional<CounterReading> withCounter(const NumberReading& number, const std::string& counter,
                                                     const std::string& counterReading = {});
    // The day of a date with its counter 日 (ツイタチ, ジューヨッカ, ハツカ); nothing when it
    // reads as an ordinary count (ジューイチニチ).
    static std::optional<CounterReading> dayOfMonth(const NumberReading& number);
    // A telephone number's group of digits, one word per digit; one-mora digits are lengthened
    // (ニー, ゴー) as they are in telephone numbers.
    static NumberReading readTelephoneDigits(const std::u32string& digits);
    // Accent nucleus (1-based, 0 = flat) of a number by its elements.
    static int accentOf(const NumberReading& number);
};

} // namespace standin
