#pragma once

#include <vector>

namespace tavrin::test {

struct ReadingCase {
  const char* text;
  const char* expected;  // renderDocument notation
};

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
      ReadingCase{"本当に？", "ホントーニ'?"},
      ReadingCase{"ヴァイオリンを弾きます", "バイオリンヲ ヒ*キマ'ス*"},
      ReadingCase{"ｶﾀｶﾅです", "カタカ'ナデス*"},
      ReadingCase{"USBメモリ", "ユーエスビーメ'モリ"},
      ReadingCase{"「こんにちは」と言った", "コンニチワト イッタ'"},
      ReadingCase{"行きましょう", "イキマショ'ー"},
      // Numbers: sound changes of the number words and counters, codes read digit by digit.
      ReadingCase{"8000円", "ハッセ'ンエン"},
      ReadingCase{"十二万三千", "ジューニマンサ'ンゼン"},
      ReadingCase{"二〇二四年", "ニセンニジューヨ'ネン"},
      ReadingCase{"電話は0120です", "デンワワ ゼロイチニゼ'ロデス*"},
      ReadingCase{"2日と20日", "フ*ツカト ハツ*カ"},
      ReadingCase{"4時に会おう", "ヨ'ジニ ア'オー"}
  };
}

}  // namespace tavrin::test
