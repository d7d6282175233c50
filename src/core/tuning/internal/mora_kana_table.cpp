#include "core/tuning/internal/mora_kana_table.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tavrin::tuning_detail {

namespace {

// The katakana block U+30A0–U+30FF, as UTF-8 always three bytes: E3 82 A0–BF, E3 83 80–BF.
constexpr char32_t kFirst = 0x30A0;
constexpr std::size_t kLetters = 0x60;
// The small kana that may follow a letter in one mora: ァ ィ ゥ ェ ォ ャ ュ ョ ヮ.
constexpr std::array<char32_t, 9> kSmall = {0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30EE};
constexpr std::size_t kColumns = kSmall.size() + 1;

std::string utf8Of(char32_t letter) {
  return {static_cast<char>(0xE0 | (letter >> 12)), static_cast<char>(0x80 | ((letter >> 6) & 0x3F)),
          static_cast<char>(0x80 | (letter & 0x3F))};
}

// The letter of the katakana block at the start of `text`, or nothing.
std::optional<std::size_t> letterAt(std::string_view text) {
  if (text.size() < 3 || static_cast<unsigned char>(text[0]) != 0xE3) return std::nullopt;
  const auto second = static_cast<unsigned char>(text[1]);
  const auto third = static_cast<unsigned char>(text[2]);
  if ((third & 0xC0) != 0x80) return std::nullopt;
  if (second == 0x82 && third >= 0xA0) return static_cast<std::size_t>(third - 0xA0);
  if (second == 0x83) return static_cast<std::size_t>(third - 0x80 + 0x20);
  return std::nullopt;
}

struct Table {
  std::string empty;
  std::array<std::string, kLetters * kColumns> texts;

  Table() {
    for (std::size_t letter = 0; letter < kLetters; ++letter) {
      const std::string alone = utf8Of(kFirst + static_cast<char32_t>(letter));
      texts[letter * kColumns] = alone;
      for (std::size_t small = 0; small < kSmall.size(); ++small) {
        texts[letter * kColumns + small + 1] = alone + utf8Of(kSmall[small]);
      }
    }
  }
};

const Table& table() {
  static const Table made;
  return made;
}

}  // namespace

const std::string* MoraKanaTable::find(std::string_view text) {
  if (text.empty()) return &table().empty;
  if (text.size() != 3 && text.size() != 6) return nullptr;
  const auto letter = letterAt(text);
  if (!letter) return nullptr;
  std::size_t column = 0;
  if (text.size() == 6) {
    const auto small = letterAt(text.substr(3));
    if (!small) return nullptr;
    column = kColumns;
    for (std::size_t i = 0; i < kSmall.size(); ++i) {
      if (kSmall[i] == kFirst + *small) column = i + 1;
    }
    if (column == kColumns) return nullptr;
  }
  return &table().texts[*letter * kColumns + column];
}

}  // namespace tavrin::tuning_detail
