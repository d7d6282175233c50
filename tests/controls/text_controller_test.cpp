/*
 * Checks the text helpers of TextController: kana and width conversions, repair of broken
 * surrogates, line-break conversion before the caret, and select-all. The conversions are plain
 * functions from string to string and share one table. The other helpers change a
 * TextEditingController in place, so their tests check the text and the selection together.
 */
#include <gtest/gtest.h>

#include "controls/text_controller.h"

namespace tavrin {
namespace {

// The function pointer lets one loop run different conversions, provided they share this
// signature.
struct ConversionCase {
  const char* name;
  QString (*convert)(const QString&);
  QString input;
  QString expected;
};

TEST(TextControllerTest, Conversions) {
  // Half-width kana may shrink: ｶﾞ is two characters and becomes the single ガ. ﾜﾞ has no such
  // joined form here, so its mark stays as a separate full-width ゛. A surrogate without its
  // partner becomes U+FFFD, while the valid pair in 😀 is left alone.
  const std::vector<ConversionCase> cases = {
      {"small and voiced hiragana", &TextController::toKatakana, u"ゔぁゖ"_qs, u"ヴァヶ"_qs},
      {"yori and long-vowel mark stay", &TextController::toKatakana, u"ゟーあ"_qs, u"ゟーア"_qs},
      {"voiced pairs and small kana", &TextController::toFullWidthKatakana, u"ｶﾞｷﾞｬ"_qs, u"ガギャ"_qs},
      {"semi-voiced pair and vu", &TextController::toFullWidthKatakana, u"ﾊﾟｳﾞ"_qs, u"パヴ"_qs},
      {"voiced mark after a kana without a voiced form", &TextController::toFullWidthKatakana, u"ﾜﾞ"_qs, u"ワ゛"_qs},
      {"marks standing alone", &TextController::toFullWidthKatakana, u"ﾟﾞ"_qs, u"゜゛"_qs},
      {"every plain kana and the signs", &TextController::toFullWidthKatakana,
       u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｬｭｮｯ｡｢｣､･ｰ"_qs,
       u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンァィゥェォャュョッ。「」、・ー"_qs},
      {"other text is copied", &TextController::toFullWidthKatakana, u"abcあ"_qs, u"abcあ"_qs},
      {"ASCII to full width, space stays", &TextController::toFullWidthAlphabet, u"A b!~"_qs, u"Ａ ｂ！～"_qs},
      {"plain text unchanged", &TextController::replaceUnicodeCharacters, u"あいう😀"_qs, u"あいう😀"_qs},
      {"lone high surrogate", &TextController::replaceUnicodeCharacters, QString(u'a') + QChar(0xD83D) + u'b',
       u"a\uFFFDb"_qs},
      {"lone low surrogate", &TextController::replaceUnicodeCharacters, QString(QChar(0xDE00)), u"\uFFFD"_qs},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.convert(c.input), c.expected) << c.name;
  }
}

TEST(TextControllerTest, ReplaceCrLfToLfConvertsOnlyBeforeTheCaretAndKeepsItBehindTheSameCharacter) {
  struct Case {
    const char* name;
    QString text;
    int caret;
    QString expectedText;
    int expectedCaret;
  };
  // The caret moves back by one for each pair converted before it: 4 becomes 3 after one pair, and
  // 6 becomes 4 after two. With the caret at 0 nothing lies before it, so even a leading pair
  // stays.
  const std::vector<Case> cases = {
      {"caret after b", u"a\r\nb\r\nc"_qs, 4, u"a\nb\r\nc"_qs, 3},
      {"caret at the end", u"a\r\nb\r\n"_qs, 6, u"a\nb\n"_qs, 4},
      {"caret at the start", u"\r\nx"_qs, 0, u"\r\nx"_qs, 0},
      {"no pairs", u"abc"_qs, 2, u"abc"_qs, 2},
  };
  for (const auto& c : cases) {
    TextEditingController controller;
    // Text and caret are set as one value, so the offset is checked against the text it belongs
    // to.
    controller.setValue({c.text, TextSelection::collapsed(c.caret)});
    TextController::replaceCRLFToLF(controller);
    EXPECT_EQ(controller.qText(), c.expectedText) << c.name;
    EXPECT_EQ(controller.selection(), TextSelection::collapsed(c.expectedCaret)) << c.name;
  }
}

TEST(TextControllerTest, SelectAllCoversTheTextAndIsCollapsedWhenEmpty) {
  TextEditingController controller(u"あいう"_qs);
  TextController::selectAll(controller);
  EXPECT_EQ(controller.selection(), (TextSelection{0, 3}));
  // With no text, start and end coincide at 0, which makes the selection a plain caret.
  TextEditingController empty;
  TextController::selectAll(empty);
  EXPECT_EQ(empty.selection(), TextSelection::collapsed(0));
}

}  // namespace
}  // namespace tavrin
