/*
 * Checks the model that ties one slider to one number inside a larger shared state, and the pixel
 * geometry of the filled slider. The model reads its number from a Cell through a binding, adds a
 * base in difference mode, limits the sum to the slider's range and shows it; edits take the
 * reverse path back into the cell. Changes to the cell from elsewhere, such as an undo, must reach
 * the shown value and the text field. The geometry tests turn pointer positions into values and
 * back.
 */
#include <gtest/gtest.h>

#include "controls/filled_diff_slider_geometry.h"
#include "controls/tuning_slider_model.h"
#include "core/app_error.h"

namespace tavrin {
namespace {

// The range is 0.5 to 4, with the maximum given first.
const SliderSetting kSpeed{u"話速"_qs, 4, 0.5, 1, u"[倍]"_qs, 0.01, 2};

// The state of a block's sliders, as a tuning editor might hold it.
struct Sliders {
  double speed = 0;
  // Stands for a neighbouring slider's number, used to show that a change to it goes unannounced.
  double pitch = 0;
  bool operator==(const Sliders&) const = default;
};

// The binding works on `cell` and its writer captures this, so a Fixture must outlive the models
// made from it.
struct Fixture {
  Cell<Sliders> cell;
  std::vector<double> writes;

  std::unique_ptr<TuningSliderModel> model(SliderValueMode mode, double base,
                                           DragWrite dragWrite = DragWrite::eachMove) {
    auto binding = TuningSliderBinding::of<Sliders>(
        cell, [](const Sliders& s) { return s.speed; },
        [this](Cell<Sliders>& notifier, double value) {
          // Records what the model hands over before the cell changes. Values set on the cell
          // directly bypass this list, so it holds the model's own writes.
          writes.push_back(value);
          // Changes one field in a copy of the state, which leaves pitch as it was.
          notifier.update([value](Sliders s) {
            s.speed = value;
            return s;
          });
        });
    return std::make_unique<TuningSliderModel>(kSpeed, SliderStyle::filledDifference, SliderOrientation::vertical,
                                               binding, mode, base, dragWrite);
  }
};

TEST(TuningSliderModelTest, ShownAndStoredValues) {
  struct Case {
    const char* name;
    SliderValueMode mode;
    double base;
    double stored;
    double expectedShown;
    double newShown;
    double expectedStored;
  };
  // In difference mode the shown value is base plus stored value: 1.2 + 0.1 = 1.3, and showing 1.5
  // stores 1.5 - 1.2 = 0.3. With 3.5 + 1 = 4.5 the slider shows its maximum 4, and moving to 3.99
  // stores 0.49.
  const std::vector<Case> cases = {
      {"difference", SliderValueMode::difference, 1.2, 0.1, 1.3, 1.5, 0.3},
      {"absolute", SliderValueMode::absolute, 0, 1.2, 1.2, 1.5, 1.5},
      {"difference above max shows max", SliderValueMode::difference, 3.5, 1, 4, 3.99, 0.49},
      {"absolute below min shows min", SliderValueMode::absolute, 0, 0.1, 0.5, 0.6, 0.6},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.cell.set({c.stored, 0});
    auto model = f.model(c.mode, c.base);
    EXPECT_DOUBLE_EQ(model->shownValue(), c.expectedShown) << c.name;
    model->controller().sliderParamUpdate(c.newShown);
    ASSERT_EQ(f.writes.size(), 1u) << c.name;
    // Subtracting the base leaves a small floating-point error, so exact equality would be too
    // strict.
    EXPECT_NEAR(f.writes[0], c.expectedStored, 1e-12) << c.name;
    EXPECT_DOUBLE_EQ(model->shownValue(), c.newShown) << c.name;
  }
}

TEST(TuningSliderModelTest, SteppingDownFromAnOutOfRangeValueStartsAtMax) {
  Fixture f;
  f.cell.set({2, 0});
  auto model = f.model(SliderValueMode::difference, 3);
  EXPECT_EQ(model->textController().qText(), u"4.00"_qs);
  // The sum is 3 + 2 = 5 but 4 is shown. One step down gives 3.99, stored as 0.99. Stepping from 5
  // would give 4.99, still shown as 4, and the slider would seem stuck.
  model->controller().sliderParamDecrement(1);
  ASSERT_EQ(f.writes.size(), 1u);
  EXPECT_NEAR(f.writes[0], 0.99, 1e-12);
}

TEST(TuningSliderModelTest, AnnouncesOnlyChangesOfItsOwnNumber) {
  Fixture f;
  auto model = f.model(SliderValueMode::absolute, 0);
  std::vector<double> announced;
  Subscription watching = model->shownValueChanged().listen([&](double v) { announced.push_back(v); });
  f.cell.update([](Sliders s) {
    s.pitch = 1.5;
    return s;
  });
  EXPECT_TRUE(announced.empty()) << "another slider's number changed";
  f.cell.update([](Sliders s) {
    s.speed = 2;
    return s;
  });
  EXPECT_EQ(announced, std::vector<double>{2});
  EXPECT_EQ(model->textController().qText(), u"2.00"_qs);
}

TEST(TuningSliderModelTest, LeavingTheFieldAfterAnUndoWritesNothing) {
  Fixture f;
  f.cell.set({1.3, 0});
  auto model = f.model(SliderValueMode::absolute, 0);
  f.cell.set({1.1, 0});  // an undo restores the older value
  // The undo has already put the text of 1.1 into the field. Submitting that text matches the
  // shown value, so no write follows.
  model->controller().loadTextFieldParam(model->textController().qText());
  EXPECT_TRUE(f.writes.empty());
  EXPECT_DOUBLE_EQ(f.cell.get().speed, 1.1);
}

TEST(TuningSliderModelTest, DragWritesOnceOnReleaseWhenAsked) {
  struct Case {
    const char* name;
    DragWrite dragWrite;
    std::vector<double> moves;
    std::vector<double> expectedWrites;
  };
  // On release the last position is written once. In the last case the drag ends at its starting
  // value 1, so there is nothing to write.
  const std::vector<Case> cases = {
      {"each move", DragWrite::eachMove, {1.2, 1.4, 1.6}, {1.2, 1.4, 1.6}},
      {"on release", DragWrite::onRelease, {1.2, 1.4, 1.6}, {1.6}},
      {"back where it started", DragWrite::onRelease, {1.2, 1}, {}},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.cell.set({1, 0});
    auto model = f.model(SliderValueMode::absolute, 0, c.dragWrite);
    std::vector<double> shown;
    Subscription watching = model->shownValueChanged().listen([&](double v) { shown.push_back(v); });
    // Must come before the moves; with onRelease the writes are held back from here until
    // endDrag().
    model->beginDrag();
    for (double move : c.moves) model->controller().sliderParamUpdate(move);
    // Checked before the drag ends, to show that the display follows the moves even while writes
    // are held back.
    EXPECT_EQ(shown, c.moves) << c.name << ": the shown value follows the pointer";
    model->endDrag();
    EXPECT_EQ(f.writes, c.expectedWrites) << c.name;
  }
}

TEST(TuningSliderModelTest, FilledStyleIsRefusedInAHorizontalLayout) {
  Cell<Sliders> cell;
  auto binding = TuningSliderBinding::of<Sliders>(
      cell, [](const Sliders& s) { return s.speed; }, [](Cell<Sliders>&, double) {});
  EXPECT_THROW(TuningSliderModel(kSpeed, SliderStyle::filledDifference, SliderOrientation::horizontal, binding),
               ArgumentError);
}

TEST(FilledDiffSliderGeometryTest, PressPositionsToValues) {
  // Height 232: zones 0-16 and 216-232, track 200 pixels over [0, 2].
  const FilledDiffSliderGeometry geometry(232, 0, 2);
  struct Case {
    double y;
    double value;
  };
  // Values fall from top to bottom: y = 66 is 50 pixels into the track, so 2 - 50 / 200 * 2 = 1.5.
  // The end zones give the exact maximum and minimum.
  const std::vector<Case> cases = {
      {0, 2}, {15.9, 2}, {16, 2}, {66, 1.5}, {116, 1}, {215, 0.01}, {216, 0}, {231, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(geometry.pressValue(c.y), c.value, 1e-12) << c.y;
  EXPECT_DOUBLE_EQ(geometry.valueToAlignPosition(2), -1);
  EXPECT_DOUBLE_EQ(geometry.valueToAlignPosition(0), 1);
  // This position is measured from the top of the track: (2 - 0.5) / 2 * 200 = 150. The bars below
  // are measured from the top of the whole slider and so include the 16 pixels of the upper zone.
  EXPECT_DOUBLE_EQ(geometry.valueToLocalPosition(0.5), 150);
  EXPECT_EQ(geometry.rangeBar(1.5, 1), (FilledDiffSliderGeometry::Bar{66, 116}));
  // The bar runs from the smaller y to the larger, whichever of the two values is higher.
  EXPECT_EQ(geometry.rangeBar(0.5, 1), (FilledDiffSliderGeometry::Bar{116, 166}));
}

TEST(FilledDiffSliderGeometryTest, ADragPastAnEndMustComeBackBeforeTheValueMoves) {
  const FilledDiffSliderGeometry geometry(232, 0, 2);
  // Each update takes the movement since the last one. The raw position goes 100, 50, -50, -10, 20
  // and is limited only when turned into a value, so 20 gives 2 - 20 / 200 * 2 = 1.8.
  FilledDiffSliderDrag drag(geometry, 1);  // thumb at 100 on the track
  EXPECT_DOUBLE_EQ(drag.update(-50), 1.5);
  EXPECT_DOUBLE_EQ(drag.update(-100), 2);  // 50 pixels past the top
  EXPECT_DOUBLE_EQ(drag.update(40), 2);    // still 10 past
  EXPECT_DOUBLE_EQ(drag.update(30), 1.8);
}

}  // namespace
}  // namespace tavrin
