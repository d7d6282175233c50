// Survey of joined accent phrases: compiles sentences through the engine's C interface and counts
// the joined phrases whose nucleus stays on their first accented word. A measuring tool, not a
// test: it prints each miss and the share, and always exits 0 when the engine loads.
//
//   standin_joined_phrase_survey [path/to/libmorvek_engine.so]
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "render.h"
#include "survey_talker.h"

namespace tavrin::test {
namespace {

struct SurveyCase {
  const char* text;
  const char* phrase;  // the joined phrase as a Tokyo reader accents it, without devoicing marks
};

// Verbal noun + する, て-form + auxiliary verb, verb + formal noun, formal nouns after この/その,
// の or an adjectival noun, polite endings after flat words; accented and flat first words.
const std::vector<SurveyCase>& surveyCases() {
  static const std::vector<SurveyCase> cases = {
      {"火の取り扱いに注意すること。", "チュ'ーイスルコト"},
      {"設定を確認してください。", "カクニンシテクダサ'イ"},
      {"内容を確認する。", "カクニンスル"},
      {"結果を報告します。", "ホーコクシマ'ス"},
      {"彼は毎日運動している。", "ウンドーシテイル"},
      {"電車が到着している。", "トーチャクシテイル"},
      {"新しい方法を提案する。", "テーアンスル"},
      {"ファイルを保存してください。", "ホゾンシテクダサ'イ"},
      {"手紙を書いている。", "カ'イテイル"},
      {"本を読んでいる。", "ヨ'ンデイル"},
      {"雨が降ってきた。", "フ'ッテキタ"},
      {"友達が遊びに来てくれた。", "キ'テクレタ"},
      {"財布を忘れてしまう。", "ワスレテシマウ"},
      {"宿題を全部やってしまう。", "ヤ'ッテシマウ"},
      {"こちらに座ってください。", "スワッテクダサ'イ"},
      {"少し待ってください。", "マ'ッテクダサイ"},
      {"ここに名前を書いてください。", "カ'イテクダサイ"},
      {"水を持ってくる。", "モ'ッテクル"},
      {"子供が走ってくる。", "ハシ'ッテクル"},
      {"窓を開けている。", "アケテイル"},
      {"駅まで歩いていく。", "アル'イテイク"},
      {"料理を作っておく。", "ツク'ッテオク"},
      {"映画を見てしまった。", "ミ'テシマッタ"},
      {"音楽を聞いている。", "キイテイル"},
      {"毎朝新聞を読むこと。", "ヨ'ムコト"},
      {"先生に話すこと。", "ハナ'スコト"},
      {"日本へ行くとき。", "イクト'キ"},
      {"ご飯を食べるとき、手を洗う。", "タベ'ルトキ"},
      {"外に出るときは傘を持つ。", "デ'ルトキワ"},
      {"試験に合格するため。", "ゴーカクスルタメ'"},
      {"健康のために歩く。", "ケンコーノタメ'ニ"},
      {"生きるために働く。", "イキ'ルタメニ"},
      {"そのため、会議は中止です。", "ソノタメ'"},
      {"そのとき、電話が鳴った。", "ソノト'キ"},
      {"このことは秘密です。", "コノコト'ワ"},
      {"参照のこと。", "サンショーノコト'"},
      {"重要な点を説明する。", "ジューヨーナテンヲ"},
      {"簡単なことではない。", "カンタンナコト'デワ"},
      {"大切なことを忘れた。", "タイセツナコト'ヲ"},
      {"必要なときに使う。", "ヒツヨーナト'キニ"},
      {"おはようございます。", "オハヨーゴザイマ'ス"},
      {"ありがとうございます。", "アリ'ガトーゴザイマス"},
      {"本日は晴天でございます。", "セーテンデゴザイマ'ス"},
      {"昨日は休みでした。", "ヤスミデ'シタ"},
      {"学生でした。", "ガクセーデ'シタ"},
      {"とても静かでした。", "シ'ズカデシタ"},
      {"会議は明日でした。", "アシタ'デシタ"},
      {"私が行きます。", "イキマ'ス"},
      {"明日また来ます。", "キマ'ス"},
      {"毎日勉強します。", "ベンキョーシマ'ス"},
      {"部屋を掃除します。", "ソージシマ'ス"},
      {"これを使います。", "ツカイマ'ス"},
      {"窓を閉めてください。", "シ'メテクダサイ"},
      {"お願いします。", "オネガイシマ'ス"},
      {"資料を準備している。", "ジュ'ンビシテイル"},
      {"問題を解決する。", "カイケツスル"},
      {"データを分析している。", "ブンセキシテイル"},
      {"結果を発表します。", "ハッピョーシマ'ス"},
      {"時間を計算する。", "ケーサンスル"},
      {"機能を追加してください。", "ツイカシテクダサ'イ"},
      {"写真を撮ってしまった。", "ト'ッテシマッタ"},
      {"荷物を送っている。", "オクッテイル"},
      {"窓から外を見ているとき。", "ミ'テイルトキ"},
      {"会議に参加すること。", "サンカスルコト'"},
      {"パソコンを起動するとき。", "キドースルト'キ"},
      {"彼に連絡してください。", "レンラクシテクダサ'イ"},
      {"体重を測定している。", "ソクテーシテイル"},
      {"説明を聞いてください。", "キイテクダサ'イ"},
      {"電話することを忘れた。", "デンワスルコト'ヲ"},
      {"運転するときは注意する。", "ウンテンスルト'キワ"},
      {"毎日練習している。", "レンシューシテイル"},
      {"野菜を料理している。", "リョ'ーリシテイル"},
      {"彼に相談してください。", "ソーダンシテクダサ'イ"},
      {"手紙を読んでしまった。", "ヨ'ンデシマッタ"},
      {"学校に来てください。", "キ'テクダサイ"},
      {"話を聞いてくる。", "キイテク'ル"},
      {"東京で勉強するため。", "ベンキョースルタメ'"},
      {"道を歩くとき。", "アル'クトキ"},
      {"答えを考えておきます。", "カンガ'エテオキマス"},
      {"写真を見せてあげる。", "ミ'セテアゲル"},
      {"何度も説明したことがある。", "セツメーシタコト'ガ"},
      {"勉強しているときに電話が来た。", "ベンキョーシテイルト'キニ"},
      {"早く寝てください。", "ネ'テクダサイ"},
      {"ドアを開けておいてください。", "アケテオイテクダサ'イ"},
      {"よく覚えていること。", "オボ'エテイルコト"},
      {"雨が降っているため、中止します。", "フ'ッテイルタメ"},
      {"先生が来てくださいました。", "キ'テクダサイマシタ"},
      {"荷物を運んでしまいました。", "ハコンデシマイマ'シタ"},
      {"部屋を片付けてください。", "カタズ'ケテクダサイ"},
      {"連絡したとき、返事がなかった。", "レンラクシタト'キ"},
  };
  return cases;
}

std::string withoutDevoicing(std::string text) {
  std::string out;
  for (const char c : text) {
    if (c != '*') out += c;
  }
  return out;
}

// Whether `phrase` stands as one whole accent phrase in the rendered sentence.
bool holdsPhrase(const std::string& rendered, const std::string& phrase) {
  const std::string padded = " " + withoutDevoicing(rendered) + " ";
  return padded.find(" " + phrase + " ") != std::string::npos || padded.find(" " + phrase + "[") != std::string::npos;
}

int run(const char* libraryPath) {
  const auto talker = SurveyTalker::open(libraryPath);
  if (!talker) return 1;
  size_t kept = 0;
  for (const auto& c : surveyCases()) {
    const std::string rendered = talker->render(c.text);
    if (holdsPhrase(rendered, c.phrase)) {
      ++kept;
    } else {
      std::printf("miss  %s  want %s  got %s\n", c.text, c.phrase, rendered.c_str());
    }
  }
  const size_t total = surveyCases().size();
  std::printf("joined phrases with the nucleus on the first accented word: %zu of %zu (%.1f %%)\n", kept, total,
              100.0 * static_cast<double>(kept) / static_cast<double>(total));
  return 0;
}

}  // namespace
}  // namespace tavrin::test

int main(int argc, char** argv) { return tavrin::test::run(argc > 1 ? argv[1] : MORVEK_ENGINE_PATH); }
