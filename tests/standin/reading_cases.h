#pragma once

#include <ostream>
#include <vector>

namespace tavrin::test {

struct ReadingCase {
  const char* text;
  const char* expected;  // renderDocument notation
};

// Failures name the sentence, not the bytes of the record.
inline void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.text; }

// Real sentences with the readings, accent phrases and nuclei a Tokyo speaker gives them.
inline std::vector<ReadingCase> readingCases() {
  return {

      ReadingCase{"今日は良い天気ですね。", "キョ'ーワ ヨ'イ テ'ンキデスネ"},
      ReadingCase{"東京タワーに行きたいですか？", "トーキョータ'ワーニ イキ*タ'イデス*カ?"},
      ReadingCase{"私は学生です。", "ワタシワ ガク*セーデ'ス*"},
      ReadingCase{"コンピューターを使って、三百五十円を払った。",
                  "コンピュ'ーターヲ ツ*カッテ[_1] サンビャクゴジュ'ーエンヲ ハラ'ッタ"},
      ReadingCase{"2024年、AIの研究をしています。", "ニセンニジューヨ'ネン[_1] エーア'イノ ケンキューヲ シ*テイマ'ス*"},
      ReadingCase{"1,000円と3.14", "セ'ンエント サンテンイチヨ'ン"},
      ReadingCase{"3人で10本", "サ'ンニンデ ジュ'ッポン"},
      ReadingCase{"昨日は雨でした！明日は晴れるでしょう。", "キノ'ーワ ア'メデシ*タ | アシ*タ'ワ ハレ'ルデショー"},
      ReadingCase{"本当に？", "ホントーニ'?"}, ReadingCase{"ヴァイオリンを弾きます", "バイオリンヲ ヒ*キマ'ス*"},
      ReadingCase{"ｶﾀｶﾅです", "カタカ'ナデス*"}, ReadingCase{"USBメモリ", "ユーエスビーメ'モリ"},
      ReadingCase{"「こんにちは」と言った", "コンニチワト イッタ'"}, ReadingCase{"行きましょう", "イキマショ'ー"},
      // Numbers: sound changes of the number words and counters, codes read digit by digit.
      ReadingCase{"8000円", "ハッセ'ンエン"}, ReadingCase{"十二万三千", "ジューニマンサ'ンゼン"},
      ReadingCase{"二〇二四年", "ニセンニジューヨ'ネン"},
      ReadingCase{"電話は0120です", "デンワワ ゼロイチニゼ'ロデス*"}, ReadingCase{"2日と20日", "フ*ツカト ハツ*カ"},
      ReadingCase{"4時に会おう", "ヨ'ジニ ア'オー"}};
}

// Phrases joined around a verb keep the nucleus of their first accented word; polite endings and
// formal nouns after flat words bring their own.
inline std::vector<ReadingCase> joinedPhraseCases() {
  return {
      // A verbal noun with する; a formal noun after it is no compound (not チューイスル'コト).
      ReadingCase{"注意すること", "チュ'ーイスルコト"},
      ReadingCase{"注意します", "チュ'ーイシマス*"},
      ReadingCase{"勉強します", "ベンキョーシマ'ス*"},
      // A て-form with いる, くる, しまう, ください.
      ReadingCase{"書いている", "カ'イテイル"},
      ReadingCase{"持ってくる", "モ'ッテクル"},
      ReadingCase{"見てしまう", "ミ'テシマウ"},
      ReadingCase{"待ってください", "マ'ッテクダサイ"},
      ReadingCase{"書いています", "カ'イテイマス*"},
      ReadingCase{"窓を開けている", "マ'ドヲ アケテイル"},
      // A verb with こと, とき, ため.
      ReadingCase{"読むこと", "ヨ'ムコト"},
      ReadingCase{"食べるとき", "タベ'ルトキ"},
      ReadingCase{"生きるため", "イキ'ルタメ"},
      ReadingCase{"行くとき", "イク*ト'キ"},
      // Polite endings after flat words.
      ReadingCase{"おはようございます", "オハヨーゴザイマ'ス*"},
      ReadingCase{"確認してください", "カクニンシ*テクダサ'イ"},
      ReadingCase{"学生でした", "ガク*セーデ'シ*タ"},
      ReadingCase{"昨日でした", "キノ'ーデシ*タ"},
      // Formal nouns after この/その, の and an adjectival noun.
      ReadingCase{"そのため", "ソノタメ'"},
      ReadingCase{"そのとき", "ソノト'キ"},
      ReadingCase{"参照のこと", "サンショーノコト'"},
      ReadingCase{"重要な点", "ジューヨーナテン"},
  };
}

}  // namespace tavrin::test
