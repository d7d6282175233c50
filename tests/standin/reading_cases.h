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

// Numbers read by their context: dates, telephone numbers, counters written apart.
inline std::vector<ReadingCase> numberContextCases() {
  return {
      // Year, month and day are phrases of their own; the first of the month is ツイタチ.
      ReadingCase{"4月1日", "シ'ガツ* ツイタチ'"},
      ReadingCase{"2024年4月1日", "ニセンニジューヨ'ネン シ'ガツ* ツイタチ'"},
      ReadingCase{"十二月二十四日に", "ジューニ'ガツ ニジューヨ'ッカニ"},
      ReadingCase{"5月3日", "ゴ'ガツ ミッカ"},
      ReadingCase{"10月11日", "ジュ'ーガツ ジューイチ'ニチ"},
      // Without a month, 1日 is a count of days.
      ReadingCase{"1日で終わる", "イチ'ニチデ オワル"},
      // Telephone numbers digit by digit, a short pause between the groups.
      ReadingCase{"電話は03-1234-5678です", "デンワワ ゼロサ'ン[_1] イチニーサンヨ'ン[_1] ゴーロクナナハ'チデス*"},
      ReadingCase{"0120-123-456", "ゼロイチニーゼ'ロ[_1] イチニーサ'ン[_1] ヨンゴーロ'ク"},
      // Digits apart from a counter still count; apart from another word they stay a number.
      ReadingCase{"3 本", "サ'ンボン"},
      ReadingCase{"5 人で", "ゴ'ニンデ"},
      ReadingCase{"2024 東京", "ニセンニジューヨ'ン トーキョー"},
  };
}

// Text mixing scripts, blanks and brackets.
inline std::vector<ReadingCase> mixedTextCases() {
  return {
      // A particle after a blank or a closing bracket belongs to the word before it.
      ReadingCase{"明日 は晴れ", "アシ*タ'ワ ハレ'"},
      ReadingCase{"USB を使う", "ユーエスビ'ーヲ ツ*カウ"},
      ReadingCase{"（注）が", "チューガ"},
      // Parentheses and quotation brackets are set apart with short pauses.
      ReadingCase{"本体（別売り）を接続する", "ホ'ンタイ[_1] ベツウリヲ セツゾク*スル"},
      ReadingCase{"彼は「はい」と答えた", "カ'レワ[_1] ハ'イト コタ'エタ"},
      ReadingCase{"「速報」地震が発生", "ソク*ホー[_1] ジシンガ ハッセー"},
  };
}

}  // namespace tavrin::test
