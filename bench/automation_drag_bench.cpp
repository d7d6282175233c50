// The volume page over a sentence of 200 morae (40 phrases of 5, one bar per mora), 300 high and wide
// enough to show the whole sentence (about 6,900 pixels), offscreen: the pointer pressed on the first bar and dragged
// across all 200, one bar per move, each move writing the bar under it (the edit, the row following it, and the
// repaint). Two sweeps: over untouched bars, where each write also moves the carried level of every bar after it up to
// the end, and over bars that all hold values already, where a write changes its own bar only. Reports the time per
// move beside the 8 ms goal (half a 60 Hz frame, so a drag keeps up with the pointer), the bars the row announced as
// changed per move and the screen area repainted per move, in pixels and as a share of the page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include "bench_fixtures.h"
#include "core/tuning/sentence.h"
#include "platform/qt_clock.h"
#include "repainted_area.h"
#include "tuning_editor/tuning_data_editor_controller.h"
#include "tuning_editor/view/automation_bar_row.h"
#include "tuning_editor/view/tuning_automation.h"

namespace {

using namespace tavrin;

constexpr int kPhrases = 40;
constexpr int kMoraePerPhrase = 5;
constexpr int kBars = kPhrases * kMoraePerPhrase;
constexpr int kHeight = 300;
constexpr double kGoalMs = 8.0;

TuningData longSentence(bool edited) {
  std::vector<AccentPhrase> phrases;
  for (int p = 0; p < kPhrases; ++p) {
    std::vector<Mora> morae;
    for (int m = 0; m < kMoraePerPhrase; ++m) {
      morae.emplace_back("カ", DevoiceTypeEnum::auto_,
                         MoraParameter(edited ? std::optional<double>(0.1 * (m % 3)) : std::nullopt, std::nullopt,
                                       std::nullopt, std::nullopt));
    }
    const bool last = p == kPhrases - 1;
    phrases.emplace_back(std::move(morae), 1, 1, Pause(last ? PauseTypeEnum::eos : PauseTypeEnum::short_, 0));
  }
  return TuningData(SentenceList({Sentence(Bos(), Eos(), std::nullopt, std::move(phrases))}));
}

TuningAutomation::Options volumeByMora() {
  TuningAutomation::Options options;
  options.page = TuningPage::volume;
  options.editUnit = [] { return TuningAutomationEditUnit::mora; };
  return options;
}

struct VolumePage {
  VolumePage()
      : controller(history, TuningDataEditorInit{longSentence(false)}), page(controller, clock, volumeByMora()) {
    // Every bar in view, so that each repaint the drag causes is counted.
    page.resize(kHeight, kHeight);
    page.show();
    QApplication::processEvents();
    width = page.barRow()->sizeHint().width() + (kHeight - page.barRow()->width());
    page.resize(width, kHeight);
    QApplication::processEvents();
    for (QWidget* child : page.findChildren<QWidget*>()) child->installEventFilter(&area);
    changes = page.barRow()->rowController().changed().listen([this](const AutomationRowChange& change) {
      changedBars += change.all ? kBars : static_cast<long>(change.bars.size());
    });
  }

  void send(QEvent::Type type, int bar, double y, Qt::MouseButton button, Qt::MouseButtons buttons) {
    AutomationBarRow* row = page.barRow();
    const AutomationBarLayout& layout = row->rowController().row().bars[static_cast<std::size_t>(bar)];
    const QPointF at(layout.x + layout.width / 2.0, y);
    QMouseEvent event(type, at, row->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(row, &event);
  }

  NoTuningHistory history;
  QtClock clock;
  TuningDataEditorController controller;
  TuningAutomation page;
  bench::RepaintedArea area{&page};
  int width = 0;
  long changedBars = 0;
  Subscription changes;
};

void dragAcross(benchmark::State& state, bool edited) {
  VolumePage& fixture = bench::SharedFixtures::get<VolumePage>();
  const double top = 40;
  const double span = fixture.page.barRow()->height() - 100;
  long moves = 0;
  qint64 elapsedNs = 0;
  for (auto _ : state) {
    const int bar = static_cast<int>(moves % kBars);
    if (bar == 0) {
      // A new sweep from untouched (or all edited) bars; not timed.
      fixture.send(QEvent::MouseButtonRelease, 0, top, Qt::LeftButton, Qt::NoButton);
      fixture.controller.diffTuningEditDataProvider().init(longSentence(edited));
      QApplication::processEvents();
      fixture.area.endFrame();
      fixture.send(QEvent::MouseButtonPress, 0, top, Qt::LeftButton, Qt::LeftButton);
      QApplication::processEvents();
      fixture.area.endFrame();
      fixture.area.pixels = 0;
      fixture.changedBars = 0;
    }
    // A zigzag, so that every move changes the bar's value.
    const double y = top + span * ((bar % 7) / 6.0);
    QElapsedTimer timer;
    timer.start();
    fixture.send(QEvent::MouseMove, bar, y, Qt::NoButton, Qt::LeftButton);
    QApplication::processEvents();
    elapsedNs += timer.nsecsElapsed();
    fixture.area.endFrame();
    ++moves;
  }
  fixture.send(QEvent::MouseButtonRelease, 0, top, Qt::LeftButton, Qt::NoButton);
  QApplication::processEvents();
  const double msPerMove = static_cast<double>(elapsedNs) / 1e6 / static_cast<double>(moves);
  const double pixelsPerMove = static_cast<double>(fixture.area.pixels) / static_cast<double>(moves);
  state.counters["ms_per_move"] = msPerMove;
  state.counters["goal_ms"] = kGoalMs;
  state.counters["ratio_to_goal"] = msPerMove / kGoalMs;
  state.counters["changed_bars_per_move"] = static_cast<double>(fixture.changedBars) / static_cast<double>(moves);
  state.counters["repainted_px_per_move"] = pixelsPerMove;
  state.counters["repainted_share_of_page"] = pixelsPerMove / (static_cast<double>(fixture.width) * kHeight);
  fixture.area.pixels = 0;
  fixture.changedBars = 0;
}

void BM_DragAcrossUntouchedBars(benchmark::State& state) { dragAcross(state, false); }
BENCHMARK(BM_DragAcrossUntouchedBars)->Unit(benchmark::kMillisecond)->Iterations(kBars);

void BM_DragAcrossEditedBars(benchmark::State& state) { dragAcross(state, true); }
BENCHMARK(BM_DragAcrossEditedBars)->Unit(benchmark::kMillisecond)->Iterations(kBars);

}  // namespace
