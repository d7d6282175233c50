// 1,000 value changes on one of 40 sliders on one page, each followed by the repaint it causes.
// Reports the time per change beside the 1 ms goal, and how many paints reached the 39 sliders
// that did not move (the goal is none: a change repaints only its own slider). The drag begins with
// a click on the slider, as a user's does, so no other slider's value field holds the focus; paints
// up to 1.2 s after the last change count.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QTest>
#include <array>
#include <memory>

#include "controls/view/tuning_slider_widget.h"
#include "paint_counter.h"

namespace {

using namespace tavrin;
using bench::PaintCounter;
using bench::watchTree;

constexpr int kSliders = 40;
constexpr int kChanges = 1000;
constexpr int kMoved = 7;

using Values = std::array<double, kSliders>;

void BM_OneSliderOfFortyChanges(benchmark::State& state) {
  Cell<Values> cell(Values{});
  QWidget page;
  auto* grid = new QGridLayout(&page);
  std::vector<TuningSliderWidget*> sliders;
  const SliderSetting setting{QStringLiteral("音量"), 2, 0, 1, QStringLiteral("[倍]"), 0.01, 2};
  for (int i = 0; i < kSliders; ++i) {
    auto binding = TuningSliderBinding::of<Values>(
        cell, [i](const Values& v) { return v[static_cast<std::size_t>(i)]; },
        [i](Cell<Values>& c, double value) {
          c.update([&](Values v) {
            v[static_cast<std::size_t>(i)] = value;
            return v;
          });
        });
    auto* slider = new TuningSliderWidget(std::make_unique<TuningSliderModel>(
        setting, SliderStyle::filledDifference, SliderOrientation::vertical, binding, SliderValueMode::difference, 1));
    grid->addWidget(slider, i / 20, i % 20);
    sliders.push_back(slider);
  }
  page.resize(20 * 90, 2 * 300);
  page.show();
  QApplication::processEvents();
  // A drag starts with a press on the slider, which takes the focus: the value field that the page
  // gave it on showing stops blinking its caret, as it does for a user.
  QWidget* movedSlider = sliders[kMoved]->slider();
  QTest::mouseClick(movedSlider, Qt::LeftButton, {}, movedSlider->rect().center());
  QApplication::processEvents();

  std::vector<std::unique_ptr<PaintCounter>> counters;
  for (TuningSliderWidget* slider : sliders) {
    counters.push_back(std::make_unique<PaintCounter>());
    watchTree(slider, counters.back().get());
  }

  TuningSliderModel& moved = sliders[kMoved]->model();
  long changes = 0;
  qint64 elapsedNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < kChanges; ++k) {
      // A drag across the range and back, as the thumb would report it.
      const double x = (k % 200 < 100 ? k % 100 : 100 - k % 100) / 50.0;
      moved.controller().sliderParamUpdate(x);
      QApplication::processEvents();
    }
    elapsedNs += timer.nsecsElapsed();
    changes += kChanges;
  }
  // Paints that come late count too (a deferred layout, a caret blinking in a field): the page is
  // left to run for longer than a caret's blink.
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 1200) QApplication::processEvents(QEventLoop::AllEvents, 50);

  long otherPaints = 0;
  for (int i = 0; i < kSliders; ++i) {
    if (i != kMoved) otherPaints += counters[static_cast<std::size_t>(i)]->paints;
  }
  const double msPerChange = static_cast<double>(elapsedNs) / 1e6 / static_cast<double>(changes);
  state.counters["ms_per_change"] = msPerChange;
  state.counters["ratio_to_1ms_goal"] = msPerChange / 1.0;
  state.counters["moved_slider_paints_per_change"] =
      static_cast<double>(counters[kMoved]->paints) / static_cast<double>(changes);
  state.counters["other_slider_paints"] = static_cast<double>(otherPaints);
}
BENCHMARK(BM_OneSliderOfFortyChanges)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
