/*
 * Translates the text of one mora into the phonemes that speak it and the coarser names used for
 * lip movement. A lookup first brings the text to katakana, then handles the long-vowel and
 * geminate marks, which have no row in the table, and only then consults a map built once from the
 * static rows. The devoicing rule works on the results of two lookups and relies on the voiceless
 * flag set while the map is built.
 */
#include "mora_sound.h"

#include <map>
#include <mutex>

namespace standin {

namespace {

// One line of the source table. The lip-sync names can be coarser than the phonemes: "クァ" is
// spoken as k, w, a but shown as "k" and "a". The nasal "ン" has no consonant and uses "N" in the
// vowel column.
struct Row {
  const char* kana;
  const char* phonemes;  // space-separated espeak-ng mnemonics
  const char* consonant;
  const char* vowel;
};

// Onsets: espeak-ng mnemonic and lip-sync name per consonant row.
// clang-format off
const Row kRows[] = {
  {"ア","a","","a"},{"イ","i","","i"},{"ウ","u","","u"},{"エ","e","","e"},{"オ","o","","o"},
  {"ァ","a","","a"},{"ィ","i","","i"},{"ゥ","u","","u"},{"ェ","e","","e"},{"ォ","o","","o"},
  {"カ","k a","k","a"},{"キ","k i","k","i"},{"ク","k u","k","u"},{"ケ","k e","k","e"},{"コ","k o","k","o"},
  {"ガ","g a","g","a"},{"ギ","g i","g","i"},{"グ","g u","g","u"},{"ゲ","g e","g","e"},{"ゴ","g o","g","o"},
  {"カ゜","g a","g","a"},{"キ゜","g i","g","i"},{"ク゜","g u","g","u"},{"ケ゜","g e","g","e"},{"コ゜","g o","g","o"},
  {"サ","s a","s","a"},{"シ","s\\ i","sh","i"},{"ス","s u","s","u"},{"セ","s e","s","e"},{"ソ","s o","s","o"},
  {"ザ","z a","z","a"},{"ジ","d_z\\ i","j","i"},{"ズ","z u","z","u"},{"ゼ","z e","z","e"},{"ゾ","z o","z","o"},
  {"タ","t a","t","a"},{"チ","t_s\\ i","ch","i"},{"ツ","t_s u","ts","u"},{"テ","t e","t","e"},{"ト","t o","t","o"},
  {"ダ","d a","d","a"},{"ヂ","d_z\\ i","j","i"},{"ヅ","z u","z","u"},{"デ","d e","d","e"},{"ド","d o","d","o"},
  {"ナ","n a","n","a"},{"ニ","n i","n","i"},{"ヌ","n u","n","u"},{"ネ","n e","n","e"},{"ノ","n o","n","o"},
  {"ハ","h a","h","a"},{"ヒ","C i","h","i"},{"フ","p\\ u","f","u"},{"ヘ","h e","h","e"},{"ホ","h o","h","o"},
  {"バ","b a","b","a"},{"ビ","b i","b","i"},{"ブ","b u","b","u"},{"ベ","b e","b","e"},{"ボ","b o","b","o"},
  {"パ","p a","p","a"},{"ピ","p i","p","i"},{"プ","p u","p","u"},{"ペ","p e","p","e"},{"ポ","p o","p","o"},
  {"マ","m a","m","a"},{"ミ","m i","m","i"},{"ム","m u","m","u"},{"メ","m e","m","e"},{"モ","m o","m","o"},
  {"ヤ","j a","y","a"},{"ユ","j u","y","u"},{"ヨ","j o","y","o"},{"ャ","j a","y","a"},{"ュ","j u","y","u"},{"ョ","j o","y","o"},
  {"ラ","r` a","r","a"},{"リ","r` i","r","i"},{"ル","r` u","r","u"},{"レ","r` e","r","e"},{"ロ","r` o","r","o"},
  {"ワ","w a","w","a"},{"ヮ","w a","w","a"},{"ヰ","i","","i"},{"ヱ","e","","e"},{"ヲ","o","","o"},
  {"ン","N","","N"},{"ヴ","b u","b","u"},
  {"キャ","k _j a","ky","a"},{"キュ","k _j u","ky","u"},{"キェ","k _j e","ky","e"},{"キョ","k _j o","ky","o"},
  {"ギャ","g _j a","gy","a"},{"ギュ","g _j u","gy","u"},{"ギェ","g _j e","gy","e"},{"ギョ","g _j o","gy","o"},
  {"シャ","s\\ a","sh","a"},{"シュ","s\\ u","sh","u"},{"シェ","s\\ e","sh","e"},{"ショ","s\\ o","sh","o"},
  {"ジャ","d_z\\ a","j","a"},{"ジュ","d_z\\ u","j","u"},{"ジェ","d_z\\ e","j","e"},{"ジョ","d_z\\ o","j","o"},
  {"チャ","t_s\\ a","ch","a"},{"チュ","t_s\\ u","ch","u"},{"チェ","t_s\\ e","ch","e"},{"チョ","t_s\\ o","ch","o"},
  {"ニャ","n _j a","ny","a"},{"ニュ","n _j u","ny","u"},{"ニェ","n _j e","ny","e"},{"ニョ","n _j o","ny","o"},
  {"ヒャ","C a","hy","a"},{"ヒュ","C u","hy","u"},{"ヒェ","C e","hy","e"},{"ヒョ","C o","hy","o"},
  {"ビャ","b _j a","by","a"},{"ビュ","b _j u","by","u"},{"ビェ","b _j e","by","e"},{"ビョ","b _j o","by","o"},
  {"ピャ","p _j a","py","a"},{"ピュ","p _j u","py","u"},{"ピェ","p _j e","py","e"},{"ピョ","p _j o","py","o"},
  {"ミャ","m _j a","my","a"},{"ミュ","m _j u","my","u"},{"ミェ","m _j e","my","e"},{"ミョ","m _j o","my","o"},
  {"リャ","r` _j a","ry","a"},{"リュ","r` _j u","ry","u"},{"リェ","r` _j e","ry","e"},{"リョ","r` _j o","ry","o"},
  {"ファ","p\\ a","f","a"},{"フィ","p\\ i","f","i"},{"フェ","p\\ e","f","e"},{"フォ","p\\ o","f","o"},
  {"フャ","p\\ _j a","f","a"},{"フュ","p\\ _j u","f","u"},{"フョ","p\\ _j o","f","o"},{"フィェ","p\\ _j e","f","e"},
  {"ウィ","w i","w","i"},{"ウェ","w e","w","e"},{"ウォ","w o","w","o"},{"イェ","j e","y","e"},
  {"ティ","t i","t","i"},{"ディ","d i","d","i"},{"トゥ","t u","t","u"},{"ドゥ","d u","d","u"},
  {"テャ","t _j a","t","a"},{"テュ","t _j u","t","u"},{"テョ","t _j o","t","o"},{"ティェ","t _j e","t","e"},
  {"デャ","d _j a","d","a"},{"デュ","d _j u","d","u"},{"デョ","d _j o","d","o"},{"ディェ","d _j e","d","e"},
  {"トゥァ","t w a","t","a"},{"トゥィ","t w i","t","i"},{"トゥェ","t w e","t","e"},{"トゥォ","t w o","t","o"},
  {"ドゥァ","d w a","d","a"},{"ドゥィ","d w i","d","i"},{"ドゥェ","d w e","d","e"},{"ドゥォ","d w o","d","o"},
  {"ツァ","t_s a","ts","a"},{"ツィ","t_s i","ts","i"},{"ツェ","t_s e","ts","e"},{"ツォ","t_s o","ts","o"},
  {"スァ","s a","s","a"},{"スィ","s i","s","i"},{"スェ","s e","s","e"},{"スォ","s o","s","o"},{"スゥィ","s w i","s","i"},
  {"ズァ","z a","z","a"},{"ズィ","z i","z","i"},{"ズェ","z e","z","e"},{"ズォ","z o","z","o"},{"ズゥィ","z w i","z","i"},
  {"クァ","k w a","k","a"},{"クィ","k w i","k","i"},{"クェ","k w e","k","e"},{"クォ","k w o","k","o"},
  {"グァ","g w a","g","a"},{"グィ","g w i","g","i"},{"グェ","g w e","g","e"},{"グォ","g w o","g","o"},
  {"プァ","p w a","p","a"},{"プィ","p w i","p","i"},{"プェ","p w e","p","e"},{"プォ","p w o","p","o"},
  {"ブァ","b w a","b","a"},{"ブィ","b w i","b","i"},{"ブェ","b w e","b","e"},{"ブォ","b w o","b","o"},
  {"ムァ","m w a","m","a"},{"ムィ","m w i","m","i"},{"ムェ","m w e","m","e"},{"ムォ","m w o","m","o"},
  {"ルァ","r` w a","r","a"},{"ルィ","r` w i","r","i"},{"ルェ","r` w e","r","e"},{"ルォ","r` w o","r","o"},
  {"ヌァ","n w a","n","a"},{"ヌィ","n w i","n","i"},{"ヌェ","n w e","n","e"},{"ヌォ","n w o","n","o"},
  {"ヴァ","b a","b","a"},{"ヴィ","b i","b","i"},{"ヴェ","b e","b","e"},{"ヴォ","b o","b","o"},
  {"ヴャ","b _j a","by","a"},{"ヴュ","b _j u","by","u"},{"ヴョ","b _j o","by","o"},{"ヴィェ","b _j e","by","e"},
  {"ヴゥァ","b w a","b","a"},{"ヴゥィ","b w i","b","i"},{"ヴゥェ","b w e","b","e"},{"ヴゥォ","b w o","b","o"},
};
// clang-format on

bool voiceless(std::string_view consonant) {
  // These are lip-sync names, not phonemes, so they must be spelled as in the table's consonant
  // column. A new voiceless onset in the table has to be added here as well, or devoicing will
  // treat it as voiced. An empty onset is not voiceless.
  static const char* kVoiceless[] = {"k", "ky", "s", "sh", "t", "ch", "ts", "h", "hy", "f", "p", "py"};
  for (const char* c : kVoiceless) {
    if (consonant == c) return true;
  }
  return false;
}

// The map is built on the first call; C++ guarantees that this happens once even with several
// threads. It is never deleted, so references into it stay valid until the process ends. If a kana
// were listed twice, the later row would win.
const std::map<std::string, MoraSound, std::less<>>& inventory() {
  static const auto* table = [] {
    auto* m = new std::map<std::string, MoraSound, std::less<>>();
    for (const Row& row : kRows) {
      MoraSound s;
      std::string p;
      // The loop has no end condition because the terminator must be handled like a space first:
      // otherwise the last phoneme would be lost. "k _j a" becomes "k", "_j" and "a".
      for (const char* c = row.phonemes;; ++c) {
        if (*c == ' ' || *c == '\0') {
          if (!p.empty()) s.phonemes.push_back(p);
          p.clear();
          if (*c == '\0') break;
        } else {
          p += *c;
        }
      }
      s.consonant = row.consonant;
      s.vowel = row.vowel;
      // Must follow the assignment of the consonant, from which the flag is derived.
      s.voicelessOnset = voiceless(s.consonant);
      (*m)[row.kana] = std::move(s);
    }
    return m;
  }();
  return *table;
}

// Vowels and the nasal have the same name in both columns of the table, so a lengthened vowel can
// be spoken by its lip-sync name.
std::string vowelPhoneme(std::string_view vowel) { return vowel == "N" ? "N" : std::string(vowel); }

}  // namespace

std::string MoraSoundFunc::toKatakana(std::string_view text) {
  // Hiragana U+3041…U+3096 sit 0x60 below their katakana; in UTF-8 both are three bytes long.
  std::string out(text);
  // The bound keeps both following bytes readable; a character cut off at the end of the text is
  // left as it is. Texts shorter than three bytes never enter the loop.
  for (size_t i = 0; i + 2 < out.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(out[i]);
    // All hiragana start with the byte 0xE3. Other characters are passed over byte by byte, which
    // is harmless because a continuation byte in UTF-8 is never 0xE3.
    if (b0 != 0xE3) continue;
    const unsigned cp = ((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(out[i + 1]) & 0x3F) << 6) |
                        (static_cast<unsigned char>(out[i + 2]) & 0x3F);
    if (cp >= 0x3041 && cp <= 0x3096) {
      // "か" is U+304B, bytes E3 81 8B. Adding 0x60 gives U+30AB "カ", bytes E3 82 AB. The carry can
      // change the middle byte, so all the bytes are written again.
      const unsigned k = cp + 0x60;
      out[i] = static_cast<char>(0xE0 | (k >> 12));
      out[i + 1] = static_cast<char>(0x80 | ((k >> 6) & 0x3F));
      out[i + 2] = static_cast<char>(0x80 | (k & 0x3F));
    }
    // Together with the loop's own step this moves on by one whole character.
    i += 2;
  }
  return out;
}

// An empty result means the text is unknown, while a sound without phonemes means a known mora
// that is silent. Callers need to keep the two apart. Hiragana and katakana spellings give the
// same answer.
std::optional<MoraSound> MoraSoundFunc::find(std::string_view kana, std::string_view previousVowel) {
  const std::string k = toKatakana(kana);
  if (k == "ー") {
    MoraSound s;
    if (previousVowel.empty()) return s;  // nothing to lengthen: a silent mora
    // Only the vowel is repeated. With no onset the voiceless flag stays false, so a long mark
    // after "キ" has the vowel i but is not devoiced by the rule below.
    s.phonemes = {vowelPhoneme(previousVowel)};
    s.vowel = std::string(previousVowel);
    return s;
  }
  if (k == "ッ") {
    MoraSound s;  // the closure of a geminate: silence of one mora
    // The vowel stays empty, so ImPhonemeWriter keeps the vowel from before the closure. The
    // voiceless flag stays false too, and devoicesAutomatically therefore asks for this name
    // explicitly.
    s.consonant = "cl";
    return s;
  }
  const auto& table = inventory();
  auto it = table.find(k);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

// "シ" before "タ" is devoiced, since its vowel is i and both onsets are voiceless; before "ガ" it is
// not. A null `next` stands for the end of a phrase, where "シ" stays voiced.
bool MoraSoundFunc::devoicesAutomatically(const MoraSound& mora, const MoraSound* next) {
  if (mora.vowel != "i" && mora.vowel != "u") return false;
  if (!mora.voicelessOnset) return false;
  // At the end of a phrase only "ス" devoices ("です", "ます"); inside it, a voiceless next onset.
  if (next == nullptr) return mora.consonant == "s";
  return next->voicelessOnset || next->consonant == "cl";
}

}  // namespace standin
