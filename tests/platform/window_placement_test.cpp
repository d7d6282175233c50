#include "platform/host/window_placement.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

Display display(QRect visibleFrame) { return Display{.name = {}, .frame = visibleFrame, .visibleFrame = visibleFrame}; }

TEST(WindowPlacementTest, CentresTheSizeInTheArea) {
  EXPECT_EQ(WindowPlacement::centredOn(QSize(1280, 740), QRect(0, 0, 1920, 1080)), QRect(320, 170, 1280, 740));
  EXPECT_EQ(WindowPlacement::centredOn(QSize(1280, 740), QRect(1920, 30, 1920, 1050)), QRect(2240, 185, 1280, 740));
}

struct ClampCase {
  const char* name;
  QRect bounds;
  QRect expected;
};

class WindowPlacementClampTest : public testing::TestWithParam<ClampCase> {};

// Two side-by-side screens; the right one has a 30-pixel panel at its top.
const std::vector<Display> kScreens = {display(QRect(0, 0, 1920, 1080)), display(QRect(1920, 30, 1280, 994))};

TEST_P(WindowPlacementClampTest, KeepsTheWindowWhereTheUserCanReachIt) {
  EXPECT_EQ(WindowPlacement::clampOntoDisplays(GetParam().bounds, kScreens), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementClampTest,
    testing::Values(ClampCase{"inside_a_screen_unchanged", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
                    ClampCase{"on_the_second_screen_unchanged", QRect(2000, 100, 800, 600), QRect(2000, 100, 800, 600)},
                    // A frame saved on a screen that is gone comes back onto the nearest one.
                    ClampCase{"off_every_screen_to_the_right", QRect(5000, 200, 800, 600), QRect(2400, 200, 800, 600)},
                    ClampCase{"off_every_screen_above", QRect(100, -900, 800, 600), QRect(100, 0, 800, 600)},
                    // Under the panel of the second screen: pushed below it.
                    ClampCase{"under_a_panel", QRect(2100, 0, 800, 600), QRect(2100, 30, 800, 600)},
                    // Straddling: onto the screen it overlaps most.
                    ClampCase{"straddling_two_screens", QRect(1700, 100, 800, 600), QRect(1920, 100, 800, 600)},
                    ClampCase{"larger_than_its_screen_shrunk", QRect(1950, 40, 2000, 1200),
                              QRect(1920, 30, 1280, 994)}),
    [](const testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

TEST(WindowPlacementTest, LeavesTheFrameAloneWithoutScreens) {
  EXPECT_EQ(WindowPlacement::clampOntoDisplays(QRect(-50, -50, 10, 10), {}), QRect(-50, -50, 10, 10));
}

}  // namespace
}  // namespace tavrin
