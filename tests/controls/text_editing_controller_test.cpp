/*
 * Checks the editing state behind a text field, which is a text plus a selection counted in UTF-16
 * units, and the focus node that goes with such a field. The tests change the state directly and
 * look at the resulting text, selection and notifications. Setting an equal value must stay
 * silent, and a refused selection must leave the old one in force. A focus node stops reacting for
 * good once it is released.
 */
#include "controls/text_editing_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "controls/focus_node.h"
#include "core/app_error.h"

namespace tavrin {
namespace {

// The expected result needs just a caret offset, because the conversion leaves a collapsed
// selection even when it began with a range or with none.
struct CrlfCase {
  const char* name;
  QString text;
  TextSelection selection;
  QString expectedText;
  int expectedCaret;
};

class ReplaceCrlfTest : public ::testing::TestWithParam<CrlfCase> {};

TEST_P(ReplaceCrlfTest, ConvertsOnlyBeforeTheCaretAndKeepsTheCaretBehindItsCharacter) {
  const CrlfCase& c = GetParam();
  TextEditingController controller(c.text);
  // Has to follow the text, since the offsets are checked against the current length.
  controller.setSelection(c.selection);
  controller.replaceCRLFToLF();
  EXPECT_EQ(controller.qText(), c.expectedText);
  EXPECT_EQ(controller.selection(), TextSelection::collapsed(c.expectedCaret));
}

// The selection {6, 3} runs backwards, so its start is 3, behind the first pair. That pair loses
// its CR and the caret lands on 2, while the pair inside the selection stays. The lambda at the
// end makes the case name part of the test name, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceCrlfTest,
                         ::testing::Values(
                             // a CR LF b | CR LF c: the caret moves one place left, the pair after it stays.
                             CrlfCase{"caretAfterB", "a\r\nb\r\nc", TextSelection::collapsed(4), "a\nb\r\nc", 3},
                             CrlfCase{"caretAtEnd", "a\r\nb\r\nc", TextSelection::collapsed(7), "a\nb\nc", 5},
                             CrlfCase{"caretAtStart", "a\r\nb", TextSelection::collapsed(0), "a\r\nb", 0},
                             // A selection splits at its start.
                             CrlfCase{"selection", "x\r\ny\r\nz", TextSelection{6, 3}, "x\ny\r\nz", 2},
                             // A lone CR is not a pair.
                             CrlfCase{"loneCr", "a\rb\r\n", TextSelection::collapsed(5), "a\rb\n", 4},
                             // No caret: the whole text counts as before it.
                             CrlfCase{"noCaret", "a\r\nb", TextSelection::none(), "a\nb", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextEditingControllerTest, SetTextLeavesNoCaretAndAnEqualValuePublishesNothing) {
  TextEditingController controller(QStringLiteral("あいう"));
  controller.setSelection(TextSelection::collapsed(2));
  int published = 0;
  auto subscription = controller.listen([&](const TextEditingValue&) { ++published; });

  // Repeats the selection already in force, so listeners must hear nothing.
  controller.setSelection(TextSelection::collapsed(2));
  EXPECT_EQ(published, 0);

  // The std::string overload takes UTF-8. Text and selection change together, yet listeners are
  // told once.
  controller.setText(std::string("かき"));
  EXPECT_EQ(published, 1);
  EXPECT_EQ(controller.text(), "かき");
  EXPECT_FALSE(controller.selection().isValid());
}

TEST(TextEditingControllerTest, OffsetsCountUtf16UnitsAndAPastTheEndSelectionIsRefused) {
  TextEditingController controller(std::string("あ😀"));  // 1 + 2 code units
  EXPECT_NO_THROW(controller.setSelection(TextSelection::collapsed(3)));
  // Offset 3, the end of the text, is still allowed; 4 is the first one refused.
  EXPECT_THROW(controller.setSelection(TextSelection::collapsed(4)), RangeError);
  // The failed call changed nothing, so the caret is where the last valid call put it.
  EXPECT_EQ(controller.selection(), TextSelection::collapsed(3));
}

TEST(TextEditingControllerTest, SelectAllOfAnEmptyFieldIsACaretAtZero) {
  TextEditingController empty;
  empty.selectAll();
  EXPECT_EQ(empty.selection(), TextSelection::collapsed(0));
  TextEditingController text(QStringLiteral("abc"));
  text.selectAll();
  EXPECT_EQ(text.selection(), (TextSelection{0, 3}));
}

TEST(FocusNodeTest, AReleasedNodeIgnoresRequestsAndLosesTheFocus) {
  FocusNode node;
  std::vector<FocusNode::Request> requests;
  auto subscription = node.requested().listen([&](FocusNode::Request request) { requests.push_back(request); });
  node.requestFocus();
  EXPECT_TRUE(node.hasFocus());

  node.release();
  EXPECT_FALSE(node.hasFocus());
  // None of these three calls may bring the focus back or publish a request.
  node.requestFocus();
  node.unfocus();
  node.setHasFocus(true);
  // The single entry comes from before the release, so releasing takes the focus away without
  // publishing an unfocus request.
  EXPECT_EQ(requests, std::vector<FocusNode::Request>{FocusNode::Request::focus});
  EXPECT_FALSE(node.hasFocus());
  EXPECT_TRUE(node.isReleased());
}

}  // namespace
}  // namespace tavrin
