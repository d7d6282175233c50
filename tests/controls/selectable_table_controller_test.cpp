/*
 * Drives a SelectableTableController without a view and checks which rows it shows after searches,
 * header taps and selections. Each test builds a controller over a small word table through the
 * fixture, acts on it, then reads back the first column of the displayed rows. Reported
 * selections, redraw requests and log entries land in fixture members, so a test can also check
 * what the controller announced. The display index counts shown rows, while the selected and
 * reported index counts rows of the data, and the tests keep the two apart.
 */
#include <gtest/gtest.h>

#include "controls/selectable_table_controller.h"
#include "support/recording_log.h"

namespace tavrin {
namespace {

using Row = SelectableTableController::Row;

// Word rows: headline, reading, part of speech, priority.
const std::vector<Row> kWords = {
    {u"東京タワー"_qs, u"トウキョウタワー"_qs, u"固有名詞"_qs, u"9"_qs},
    {u"ABC放送"_qs, u"エービーシーホウソウ"_qs, u"固有名詞"_qs, u"10"_qs},
    {u"東京駅"_qs, u"トウキョウエキ"_qs, u"固有名詞"_qs, u"5"_qs},
    {u"京都"_qs, u"キョウト"_qs, u"地名"_qs, u"10"_qs},
};

// The controllers built here call back into this object, so each must be gone before the fixture
// is; a local in the test body meets that.
class SelectableTableControllerTest : public testing::Test {
 protected:
  // The defaults give the four word rows and no selection. A test that needs uneven rows passes
  // its own.
  std::unique_ptr<SelectableTableController> make(std::optional<int> initial = std::nullopt,
                                                  std::vector<Row> rows = kWords) {
    auto controller = std::make_unique<SelectableTableController>(
        QStringList{u"見出し"_qs, u"読み"_qs, u"品詞"_qs, u"優先度"_qs}, std::vector<double>{200, 260, 180, 100},
        [this](std::optional<int> index) { reported.push_back(index); }, initial, std::move(rows), log);
    controller->setRedrawAction([this] { ++redraws; });
    return controller;
  }

  // The headlines in kWords are all different, so the first column alone identifies both the shown
  // rows and their order.
  static QStringList firstColumn(SelectableTableController& controller) {
    QStringList cells;
    for (const Row& row : controller.displayTableData()) cells.append(row.value(0));
    return cells;
  }

  // Setting the text does not filter by itself, so the submit call is what applies the query.
  void search(SelectableTableController& controller, const QString& text) {
    controller.searchText().setText(text);
    controller.onSearchTextFieldSubmitted();
  }

  test::RecordingLog log;
  std::vector<std::optional<int>> reported;
  int redraws = 0;
};

TEST_F(SelectableTableControllerTest, SearchOnTheFirstColumn) {
  struct Case {
    const char* name;
    QString query;
    QStringList shown;
  };
  // Keywords are joined by AND: 東京 alone would match two rows, and タワー narrows them to one. Width
  // is folded before comparing but letter case is not, so ＡＢＣ finds ABC放送 while abc finds nothing.
  const std::vector<Case> cases = {
      {"two keywords", u"東京 タワー"_qs, {u"東京タワー"_qs}},
      {"ideographic space between keywords", u"東京　駅"_qs, {u"東京駅"_qs}},
      {"full-width letters find ASCII", u"ＡＢＣ"_qs, {u"ABC放送"_qs}},
      {"letter case counts", u"abc"_qs, {}},
      {"readings are not searched", u"キョウト"_qs, {}},
      {"empty shows all", u"  "_qs, {u"東京タワー"_qs, u"ABC放送"_qs, u"東京駅"_qs, u"京都"_qs}},
  };
  for (const auto& c : cases) {
    // A fresh controller for each case keeps one query's filter from leaking into the next.
    auto controller = make();
    search(*controller, c.query);
    EXPECT_EQ(firstColumn(*controller), c.shown) << c.name;
  }
}

TEST_F(SelectableTableControllerTest, HeaderTapsSortByTextAndInvertTheTableWideFlag) {
  auto controller = make();
  controller->onColumnHeaderTapped(3);
  EXPECT_EQ(firstColumn(*controller), (QStringList{u"ABC放送"_qs, u"京都"_qs, u"東京駅"_qs, u"東京タワー"_qs}))
      << "ascending by text: 10 before 5 before 9; equal cells keep data order";
  // Descending is not the ascending list reversed: the two rows with priority 10 stay in data
  // order, ABC放送 before 京都.
  controller->onColumnHeaderTapped(3);
  EXPECT_EQ(firstColumn(*controller), (QStringList{u"東京タワー"_qs, u"東京駅"_qs, u"ABC放送"_qs, u"京都"_qs}));
  controller->onColumnHeaderTapped(3);
  EXPECT_EQ(controller->sortStatus(), (TableColumnSortStatus{3, true}));
  // The direction belongs to the table, not to a column. The last tap left it ascending, so
  // tapping column 1 flips it to descending instead of starting afresh.
  controller->onColumnHeaderTapped(1);
  EXPECT_EQ(controller->sortStatus(), (TableColumnSortStatus{1, false})) << "another column after ascending";
  EXPECT_EQ(firstColumn(*controller).first(), u"東京タワー"_qs);
}

TEST_F(SelectableTableControllerTest, SelectionIsKeptByRowAndReportedAsDataIndex) {
  auto controller = make();
  controller->onColumnHeaderTapped(3);  // shown: ABC放送, 京都, 東京駅, 東京タワー
  controller->setDisplaySelectedIndex(2);
  EXPECT_EQ(reported, (std::vector<std::optional<int>>{2})) << "東京駅 is row 2 of the data";
  EXPECT_EQ(controller->displaySelectedIndex(), 2);

  search(*controller, u"タワー"_qs);
  EXPECT_EQ(controller->displaySelectedIndex(), std::nullopt) << "hidden rows have no highlight";
  EXPECT_EQ(controller->selectedIndex(), 2) << "but stay selected";
  EXPECT_EQ(reported.size(), 1u) << "searching selects nothing";

  controller->onSearchTextFieldTapClear();
  EXPECT_EQ(controller->displaySelectedIndex(), 2);
  EXPECT_EQ(firstColumn(*controller).size(), 4);
  EXPECT_TRUE(controller->searchFocus().hasFocus());

  // Four rows are shown, so display index 7 is out of range; it clears the selection and reports
  // that as an empty index.
  controller->setDisplaySelectedIndex(7);
  EXPECT_EQ(reported.back(), std::nullopt);
  EXPECT_EQ(controller->selectedIndex(), std::nullopt);
}

TEST_F(SelectableTableControllerTest, InitialSelection) {
  EXPECT_EQ(make(3)->selectedIndex(), 3);
  // With four rows the last valid index is 3, so 4 is the first one refused.
  EXPECT_EQ(make(4)->selectedIndex(), std::nullopt);
  EXPECT_EQ(make(-1)->selectedIndex(), std::nullopt);
}

TEST_F(SelectableTableControllerTest, TypingAloneDoesNotFilterAndSubmitTrims) {
  auto controller = make();
  controller->searchText().setText(u" 京都 "_qs);
  EXPECT_EQ(firstColumn(*controller).size(), 4);
  controller->onSearchTextFieldSubmitted();
  EXPECT_EQ(controller->searchText().qText(), u"京都"_qs);
  // The trimmed text has two characters, so the caret sits at its end.
  EXPECT_EQ(controller->searchText().selection(), TextSelection::collapsed(2));
  EXPECT_EQ(firstColumn(*controller), QStringList{u"京都"_qs});
}

TEST_F(SelectableTableControllerTest, APressOutsideFiltersOnlyWhileTheSearchFieldHasFocus) {
  auto controller = make();
  controller->searchText().setText(u"京都"_qs);
  controller->onSearchTextFieldTapOutside();
  EXPECT_EQ(firstColumn(*controller).size(), 4);
  // The same call now filters, and it also gives up the focus.
  controller->searchFocus().setHasFocus(true);
  controller->onSearchTextFieldTapOutside();
  EXPECT_EQ(firstColumn(*controller), QStringList{u"京都"_qs});
  EXPECT_FALSE(controller->searchFocus().hasFocus());
}

TEST_F(SelectableTableControllerTest, ARowWithoutTheSortedColumnStopsSortingAndIsLogged) {
  // The second row has no cell 1. Were the gap sorted as empty text, "a" would come first; the
  // data order b, a shows that no sorting took place.
  auto controller = make(std::nullopt, {{u"b"_qs, u"1"_qs}, {u"a"_qs}});
  controller->onColumnHeaderTapped(1);
  EXPECT_EQ(firstColumn(*controller), (QStringList{u"b"_qs, u"a"_qs}));
  // Must stop the test on failure, since the next lines index into the list.
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, LogSink::Level::error);
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(log.entries[0].message.rfind("SelectableTableController applySearchFilters() ", 0), 0u);
}

}  // namespace
}  // namespace tavrin
