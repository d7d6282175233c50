/*
 * Turns a typed kana reading into moras and a high/low pattern into accent positions. A reading is
 * decoded, stripped of spaces, checked and changed to katakana before it is cut from left to right
 * against two tables of multi-character moras. The pattern conversion is independent of this and
 * looks at the first high run alone.
 */
#include "core/tuning/accent_converter.h"

#include <array>
#include <string>

#include "core/tuning/internal/kana_text.h"

namespace tavrin {

using namespace tuning_detail;

namespace {

constexpr char32_t kSemiVoicedMark = U'゜';

// Moras written with three characters.
constexpr std::array<std::u32string_view, 18> kThreeCharacterMoras = {
    U"スゥィ", U"ズゥィ", U"トゥァ", U"トゥィ", U"トゥェ", U"トゥォ", U"ドゥァ", U"ドゥィ", U"ドゥェ",
    U"ドゥォ", U"ティェ", U"ディェ", U"フィェ", U"ヴゥァ", U"ヴゥィ", U"ヴゥェ", U"ヴゥォ", U"ヴィェ",
};

// Moras written with two characters: a first kana and the kana that may follow it.
struct PairRow {
  char32_t first;
  std::u32string_view seconds;
};
// The lookup stops at the first row with a matching first kana, so a kana must keep all its
// followers in one row; a second row for it would not be read.
constexpr std::array<PairRow, 32> kTwoCharacterMoras = {{
    {U'ヒ', U"ャュェョ"},   {U'フ', U"ァィェォャュョ"},
    {U'プ', U"ァィェォ"},   {U'カ', U"゜"},
    {U'キ', U"゜ャュェョ"}, {U'ク', U"゜ァィェォ"},
    {U'ケ', U"゜"},         {U'コ', U"゜"},
    {U'ピ', U"ャュェョ"},   {U'ブ', U"ァィェォ"},
    {U'ビ', U"ャュェョ"},   {U'ヴ', U"ァィェォャュョ"},
    {U'ム', U"ァィェォ"},   {U'ミ', U"ャュェョ"},
    {U'ル', U"ァィェォ"},   {U'リ', U"ャュェョ"},
    {U'ウ', U"ィェォ"},     {U'イ', U"ェ"},
    {U'グ', U"ァィェォ"},   {U'ギ', U"ャュェョ"},
    {U'ス', U"ァィェォ"},   {U'シ', U"ャュェョ"},
    {U'ズ', U"ァィェォ"},   {U'ジ', U"ャュェョ"},
    {U'ト', U"ゥ"},         {U'ド', U"ゥ"},
    {U'テ', U"ャィュョ"},   {U'ツ', U"ァィェォ"},
    {U'チ', U"ャュェョ"},   {U'デ', U"ャィュョ"},
    {U'ヌ', U"ァィェォ"},   {U'ニ', U"ャュェョ"},
}};

bool isAllowed(char32_t c) {
  return (c >= U'ぁ' && c <= U'ん') || (c >= U'ァ' && c <= U'ヴ') || c == U'ー' || c == kSemiVoicedMark;
}

bool isTwoCharacterMora(char32_t first, char32_t second) {
  for (const auto& row : kTwoCharacterMoras) {
    if (row.first == first) return row.seconds.find(second) != std::u32string_view::npos;
  }
  return false;
}

bool isThreeCharacterMora(std::u32string_view text) {
  for (auto mora : kThreeCharacterMoras) {
    if (mora == text) return true;
  }
  return false;
}

}  // namespace

std::optional<std::vector<Mora>> AccentConverter::yomiToMoraList(std::string_view yomi) {
  auto decoded = decodeUtf8(yomi);
  if (!decoded) return std::nullopt;
  std::u32string text = withoutSpaces(*decoded);
  std::vector<Mora> moras;
  if (text.empty()) return moras;
  for (char32_t& c : text) {
    if (!isAllowed(c)) return std::nullopt;
    // Both mora tables hold katakana only, so this must come before the cut. The two blocks lie
    // 0x60 apart: あ U+3042 becomes ア U+30A2.
    if (c >= U'ぁ' && c <= U'ゖ') c += 0x60;
  }
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t length = 1;
    // The longest match goes first: トゥァ is one mora, while testing pairs first would cut it into
    // トゥ and ァ.
    if (i + 3 <= text.size() && isThreeCharacterMora(std::u32string_view(text).substr(i, 3))) {
      length = 3;
    } else if (i + 2 <= text.size() && isTwoCharacterMora(text[i], text[i + 1])) {
      length = 2;
    } else if (text[i] == kSemiVoicedMark) {
      return std::nullopt;
    }
    moras.emplace_back(encodeUtf8(std::u32string_view(text).substr(i, length)));
    i += length;
  }
  return moras;
}

AccentIndexes AccentConverter::accentPatternDataToAccentIndexes(const std::vector<bool>& pattern) {
  AccentIndexes indexes;
  std::size_t i = 0;
  while (i < pattern.size() && !pattern[i]) ++i;
  if (i == pattern.size()) return indexes;
  indexes.accentUp = static_cast<int>(i) + 1;
  while (i < pattern.size() && pattern[i]) ++i;
  // The index of the first low mora after the run equals the 1-based position of the last high
  // one. Low, high, high, low stops at index 3 and gives accentUp 2, accentDown 3.
  indexes.accentDown = i == pattern.size() ? 0 : static_cast<int>(i);
  return indexes;
}

}  // namespace tavrin
