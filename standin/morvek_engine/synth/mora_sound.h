#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// How one mora sounds: the espeak-ng phonemes that speak it and the lip-sync phoneme names the
// editor reads (a consonant name, whose first letter it looks at, then a vowel "a" "i" "u" "e" "o",
// or "N" for the moraic nasal).
struct MoraSound {
  std::vector<std::string> phonemes;  // espeak-ng mnemonics of the "ja" voice; empty: a silent mora
  std::string consonant;              // lip-sync name of the onset, empty when the mora has none
  std::string vowel;                  // lip-sync name of the nucleus
  bool voicelessOnset = false;        // for the devoicing rule
  bool operator==(const MoraSound&) const = default;
};

// The mora inventory: katakana (or hiragana) mora text to its sound.
struct MoraSoundFunc {
  // Nothing for a text that is not one mora. The long-vowel mark takes the vowel before it, so
  // `previousVowel` names that vowel ("a" … "o"; empty at the start of a phrase).
  static std::optional<MoraSound> find(std::string_view kana, std::string_view previousVowel);

  // True when the mora's vowel is i or u and both it and the next mora start voiceless: the
  // standard devoicing rule the engine applies to moras marked "auto".
  static bool devoicesAutomatically(const MoraSound& mora, const MoraSound* next);

  static std::string toKatakana(std::string_view text);
};

}  // namespace standin
