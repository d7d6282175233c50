#include <gtest/gtest.h>

#include "user_dictionary/word_entry.h"

namespace tavrin {
namespace {

struct FieldCase {
  const char* name;
  const char* accent;
  const char* headline;
  const char* priority;
  const char* pos;
  const char* yomi;
  const char* error;  // "" when the entry is valid
};

constexpr const char* kNoun = "名詞-一般";

class WordEntryValidationTest : public testing::TestWithParam<FieldCase> {};

TEST_P(WordEntryValidationTest, NamesTheFirstFault) {
  const auto& c = GetParam();
  const auto made = WordEntry::fromStrings(c.accent, c.headline, c.priority, c.pos, c.yomi);
  if (std::string(c.error).empty()) {
    EXPECT_TRUE(made.ok()) << made.error;
  } else {
    EXPECT_FALSE(made.ok());
    EXPECT_EQ(made.error, c.error);
  }
}

// Thirty and thirty-one full-width characters.
#define ZEN30 "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"
#define ZEN31 ZEN30 "ま"

INSTANTIATE_TEST_SUITE_P(
    Fields, WordEntryValidationTest,
    testing::Values(
        FieldCase{"Valid", "0-4:*", "東京", "2000", kNoun, "トウキョウ", ""},
        FieldCase{"EveryWordTypeTagIsKnown", "0-1:*", "記", "1", "記号-一般", "キ", ""},
        FieldCase{"UnknownPos", "0-4:*", "東京", "2000", "名詞", "トウキョウ", "不正な品詞種別です。"},
        FieldCase{"Headline31", "0-1:*", ZEN31, "1", kNoun, "キ", "見出しは３０文字以内の文字列でなければいけません。"},
        FieldCase{"Headline30", "0-1:*", ZEN30, "1", kNoun, "キ", ""},
        FieldCase{"HeadlineEmpty", "0-1:*", "", "1", kNoun, "キ", "見出しは全角文字でなければいけません。"},
        FieldCase{"HeadlineAscii", "0-1:*", "東京A", "1", kNoun, "キ", "見出しは全角文字でなければいけません。"},
        FieldCase{"HeadlineAsciiSpace", "0-1:*", "東 京", "1", kNoun, "キ", "見出しは全角文字でなければいけません。"},
        FieldCase{"HeadlineHalfWidthKana", "0-1:*", "ﾄｳｷｮｳ", "1", kNoun, "キ",
                  "見出しは全角文字でなければいけません。"},
        FieldCase{"HeadlineLeadingIdeographicSpace", "0-1:*", "　東京", "1", kNoun, "キ",
                  "見出しの先頭、末尾に空白文字は使用できません。"},
        FieldCase{"HeadlineTrailingIdeographicSpace", "0-1:*", "東京　", "1", kNoun, "キ",
                  "見出しの先頭、末尾に空白文字は使用できません。"},
        FieldCase{"HeadlineInnerIdeographicSpace", "0-1:*", "東　京", "1", kNoun, "キ", ""},
        FieldCase{"HeadlineFullStop", "0-1:*", "東京。", "1", kNoun, "キ", "見出しに文末記号は使用できません。"},
        FieldCase{"HeadlineQuestion", "0-1:*", "東京？", "1", kNoun, "キ", "見出しに文末記号は使用できません。"},
        FieldCase{"HeadlineExclamation", "0-1:*", "東！京", "1", kNoun, "キ", "見出しに文末記号は使用できません。"},
        FieldCase{"HeadlineLineFeed", "0-1:*", "東\n京", "1", kNoun, "キ", "見出しに文末記号は使用できません。"},
        FieldCase{"PriorityZero", "0-1:*", "東京", "0", kNoun, "キ", "優先度の値が不正です。"},
        FieldCase{"Priority10000", "0-1:*", "東京", "10000", kNoun, "キ", "優先度の値が不正です。"},
        FieldCase{"PriorityNotANumber", "0-1:*", "東京", "高い", kNoun, "キ", "優先度の値が不正です。"},
        FieldCase{"PriorityEmpty", "0-1:*", "東京", "", kNoun, "キ", "優先度の値が不正です。"},
        FieldCase{"PriorityOverflow", "0-1:*", "東京", "99999999999999", kNoun, "キ", "優先度の値が不正です。"},
        FieldCase{"Priority1", "0-1:*", "東京", "1", kNoun, "キ", ""},
        FieldCase{"Priority9999", "0-1:*", "東京", "9999", kNoun, "キ", ""},
        FieldCase{"Yomi31", "0-31:*", "東京", "1", kNoun, ZEN31, "読みは３０文字以内の文字列でなければいけません。"},
        FieldCase{"YomiLatin", "0-1:*", "東京", "1", kNoun, "トウa", "読みが不正です。（読みのパースに失敗）"},
        FieldCase{"YomiKanji", "0-1:*", "東京", "1", kNoun, "東京", "読みが不正です。（読みのパースに失敗）"},
        FieldCase{"YomiLoneSemiVoicedMark", "0-1:*", "東京", "1", kNoun, "ア゜",
                  "読みが不正です。（読みのパースに失敗）"},
        FieldCase{"YomiBlank", "0-1:*", "東京", "1", kNoun, "　 ", "読みが不正です。（空の読み）"},
        FieldCase{"AccentWithoutEndMark", "1-4", "東京", "1", kNoun, "トウキョウ",
                  "アクセント情報が不正です。（アクセント境界情報）"},
        FieldCase{"AccentPauseBeforePhrase", "s1,1-4:*", "東京", "1", kNoun, "トウキョウ",
                  "アクセント情報が不正です。（パースに失敗）"},
        FieldCase{"AccentTooFewMorae", "1-3:*", "東京", "1", kNoun, "トウキョウ",
                  "アクセント情報が不正です。（パースに失敗）"},
        FieldCase{"AccentTooManyMorae", "1-5:*", "東京", "1", kNoun, "トウキョウ",
                  "アクセント情報が不正です。（パースに失敗）"},
        FieldCase{"AccentUnknownItem", "1-2,x,0-2:*", "東京", "1", kNoun, "トウキョウ",
                  "アクセント情報が不正です。（パースに失敗）"},
        FieldCase{"AccentOnlyEndMark", ":*", "東京", "1", kNoun, "トウキョウ",
                  "アクセント情報が不正です。（パースに失敗）"},
        FieldCase{"AccentTwoPhrasesWithPause", "1-2,s1,0-2:*", "東京", "1", kNoun, "トウキョウ", ""}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(WordEntryTest, LineReadsAndWritesBackUnchanged) {
  const auto made = WordEntry::fromMorvekWdicLine(3, "名詞-一般;東京;2000;トウキョウ;0-4:*");
  ASSERT_TRUE(made.ok()) << made.error;
  const auto& entry = *made.entry;
  EXPECT_EQ(entry.index, 3);
  EXPECT_EQ(entry.headline, "東京");
  EXPECT_EQ(entry.wordType(), WordTypeEnum::commonNoun);
  EXPECT_EQ(entry.priority(), 2000);
  ASSERT_EQ(entry.accentList().size(), 1u);
  EXPECT_EQ(entry.accentList()[0].moraList().size(), 4u);
  EXPECT_EQ(entry.accentList()[0].accentDown(), 0);
  EXPECT_EQ(entry.accentList()[0].accentUp(), 2);
  EXPECT_EQ(entry.getWdicLine(), "名詞-一般;東京;2000;トウキョウ;0-4:*");
}

TEST(WordEntryTest, AccentItemsMakePhrasesWithPausesAndBounds) {
  const auto made = WordEntry::fromStrings("1-3,s1,0-2,s2:*", "東京都", "1", "名詞-固有名詞-地域-一般", "とうきょうと");
  ASSERT_TRUE(made.ok()) << made.error;
  const auto& phrases = made.entry->accentList();
  ASSERT_EQ(phrases.size(), 2u);
  EXPECT_EQ(phrases[0].accentUp(), 1);
  EXPECT_EQ(phrases[0].accentDown(), 1);
  EXPECT_EQ(phrases[0].pause(), Pause(PauseTypeEnum::short_, 0));
  EXPECT_EQ(phrases[0].boundType(), BoundTypeEnum::phraseSimilar);
  EXPECT_EQ(phrases[1].pause(), Pause(PauseTypeEnum::long_, 0));
  EXPECT_EQ(phrases[1].boundType(), BoundTypeEnum::phraseUp);
  // Hiragana readings come back as katakana; pauses are written as s1/s2 after their phrase.
  EXPECT_EQ(made.entry->getYomi(), "トウキョウト");
  EXPECT_EQ(made.entry->getAccentString(), "1-3,s1,0-2,s2:*");
}

TEST(WordEntryTest, ReadingIsCutIntoMorae) {
  const auto made = WordEntry::fromStrings("0-4:*", "東京", "1", kNoun, "ト ウ キョ ウ");
  ASSERT_TRUE(made.ok()) << made.error;
  std::vector<std::string> morae;
  for (const auto& mora : made.entry->accentList()[0].moraList()) morae.push_back(mora.mora());
  EXPECT_EQ(morae, (std::vector<std::string>{"ト", "ウ", "キョ", "ウ"}));
}

TEST(WordEntryTest, LinesThatAreNotFiveFieldsAreRejected) {
  for (const char* line : {"名詞-一般;東京;2000;トウキョウ", "名詞-一般;東京;2000;トウキョウ;0-4:*;x",
                           "名詞-一般;;2000;トウキョウ;0-4:*", ""}) {
    const auto made = WordEntry::fromMorvekWdicLine(1, line);
    EXPECT_FALSE(made.ok()) << line;
    EXPECT_EQ(made.error, "不正な行です") << line;
  }
}

TEST(WordEntryTest, PriorityStringNamesTheListedPriorities) {
  const auto entry = *WordEntry::fromStrings("0-1:*", "東", "2000", kNoun, "ア").entry;
  EXPECT_EQ(entry.getPriorityString(), "標準");
  EXPECT_EQ(entry.withPriority(1).getPriorityString(), "最高");
  EXPECT_EQ(entry.withPriority(2500).getPriorityString(), "2500");
}

TEST(WordEntryTest, WordTypesKeepTheirStoredTagsAndTexts) {
  for (const auto type : WordTypeEnumInfo::values()) {
    EXPECT_EQ(WordTypeEnumInfo::fromPos(WordTypeEnumInfo::pos(type)), type) << WordTypeEnumInfo::name(type);
  }
  EXPECT_EQ(WordTypeEnumInfo::text(WordTypeEnum::surName), "人名(性)");
  EXPECT_EQ(WordTypeEnumInfo::name(WordTypeEnum::saPronoun), "WordTypeEnum.saPronoun");
}

TEST(WordEntryTest, TuningDataRoundTripsThePhrases) {
  const auto entry = *WordEntry::fromStrings("1-2,s1,0-2:*", "東京", "1", kNoun, "トウキョウ").entry;
  const auto tuning = entry.getTuningData();
  ASSERT_EQ(tuning.sentenceList().size(), 1u);
  const auto& sentence = tuning.sentenceList()[0];
  EXPECT_EQ(sentence.bos(), Bos(BosEnum::S, 0));
  EXPECT_EQ(sentence.eos(), Eos(EosEnum::F, MoraParameter(), 0));
  EXPECT_EQ(sentence.accentList(), entry.accentList());

  const auto flat = *WordEntry::fromStrings("0-4:*", "東京", "1", kNoun, "トウキョウ").entry;
  const auto changed = flat.setByTuningData(tuning);
  EXPECT_EQ(changed.accentList(), entry.accentList());
  EXPECT_EQ(changed.getAccentString(), "1-2,s1,0-2:*");
  EXPECT_EQ(flat.getAccentString(), "0-4:*");  // the original is untouched
}

}  // namespace
}  // namespace tavrin
