#include <gtest/gtest.h>

#include "controls/num_edit_form_controller.h"
#include "support/manual_clock.h"

namespace tavrin {
namespace {

using std::chrono::milliseconds;

TEST(NumEditFormControllerTest, FixValueBringsTheTextIntoRange) {
  struct Case {
    std::int64_t min;
    std::int64_t max;
    QString typed;
    QString expected;
  };
  const std::vector<Case> cases = {
      {80, 120000, u"50"_qs, u"80"_qs},
      {80, 120000, u"120001"_qs, u"120000"_qs},
      {80, 120000, u""_qs, u"80"_qs},
      {80, 120000, u"00150"_qs, u"150"_qs},
      {1, 30, u"０３０"_qs, u"30"_qs},
      {1, 30, u"１２"_qs, u"12"_qs},
      // Too long for 64 bits: the largest allowed value.
      {0, 60000, u"99999999999999999999"_qs, u"60000"_qs},
      // Put there by the user's code, not typable: also the largest.
      {0, 60000, u"abc"_qs, u"60000"_qs},
      {0, 60000, u"-5"_qs, u"0"_qs},
  };
  test::ManualClock clock;
  for (const auto& c : cases) {
    TextEditingController text(c.typed);
    NumEditFormController form(text, clock, c.min, c.max);
    form.fixValue();
    EXPECT_EQ(text.qText(), c.expected) << c.typed.toStdString();
  }
}

TEST(NumEditFormControllerTest, SubmitFixesTheValueBeforeTheUserSeesTheText) {
  test::ManualClock clock;
  TextEditingController text(u"０３０"_qs);
  QString submitted;
  NumEditFormController form(text, clock, 1, 30, [&](const QString& value) { submitted = value; });
  form.onSubmitted();
  EXPECT_EQ(submitted, u"30"_qs);
}

TEST(NumEditFormControllerTest, StepsReadOnlyAsciiNumbersAndStayInRange) {
  struct Case {
    const char* name;
    QString text;
    ValueOperateStart direction;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"up", u"10"_qs, ValueOperateStart::increase, u"11"_qs},
      {"down", u"10"_qs, ValueOperateStart::decrease, u"9"_qs},
      {"up at max", u"30"_qs, ValueOperateStart::increase, u"30"_qs},
      {"down at min", u"1"_qs, ValueOperateStart::decrease, u"1"_qs},
      {"up from below the range", u"0"_qs, ValueOperateStart::increase, u"1"_qs},
      {"full-width digits do not read", u"１０"_qs, ValueOperateStart::increase, u"１０"_qs},
      {"empty text does not read", u""_qs, ValueOperateStart::decrease, u""_qs},
  };
  test::ManualClock clock;
  for (const auto& c : cases) {
    TextEditingController text(c.text);
    NumEditFormController form(text, clock, 1, 30);
    c.direction == ValueOperateStart::increase ? form.valueIncrement() : form.valueDecrement();
    EXPECT_EQ(text.qText(), c.expected) << c.name;
  }
}

TEST(NumEditFormControllerTest, HoldingAButtonRepeatsOnTheRisingSchedule) {
  test::ManualClock clock;
  TextEditingController text(u"1000"_qs);
  NumEditFormController form(text, clock, 0, 100000);
  form.valueOperateStart(ValueOperateStart::increase);
  EXPECT_EQ(text.qText(), u"1001"_qs) << "the first step comes with the press";
  clock.advance(milliseconds(1950));
  // Steps at 0, 400, 800, 1200, 1600, 1700, 1800, 1900 ms.
  EXPECT_EQ(text.qText(), u"1008"_qs);
  clock.advance(milliseconds(50));  // 2000 ms
  EXPECT_EQ(text.qText(), u"1009"_qs);
  // Step 20 at 3100 ms, step 21 100 ms later, then every 20 ms.
  clock.advance(milliseconds(1100));
  EXPECT_EQ(text.qText(), u"1020"_qs);
  clock.advance(milliseconds(100));
  EXPECT_EQ(text.qText(), u"1021"_qs);
  clock.advance(milliseconds(100));
  EXPECT_EQ(text.qText(), u"1026"_qs);
  form.valueOperateStop();
  clock.advance(milliseconds(1000));
  EXPECT_EQ(text.qText(), u"1026"_qs) << "a release ends the repetition without a further step";
  EXPECT_FALSE(form.isOperating());
}

TEST(NumEditFormControllerTest, AShortClickStepsExactlyOnce) {
  test::ManualClock clock;
  TextEditingController text(u"5"_qs);
  NumEditFormController form(text, clock, 0, 10);
  form.valueOperateStart(ValueOperateStart::decrease);
  clock.advance(milliseconds(120));
  form.valueOperateStop();
  clock.advance(milliseconds(2000));
  EXPECT_EQ(text.qText(), u"4"_qs);
}

TEST(NumEditFormControllerTest, InputFilterKeepsOnlyDigits) {
  EXPECT_EQ(NumEditFormController::filterInput(u"1a２-3.４ "_qs), u"1２3４"_qs);
  EXPECT_EQ(toString(ValueOperateStart::increase), u"ValueOperateStart.increase"_qs);
}

}  // namespace
}  // namespace tavrin
