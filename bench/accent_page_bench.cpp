// The accent page over a sentence of 200 morae (40 phrases of 5), 1,200 by 300, offscreen: the
// pointer moving from node to node (each move shows another suggestion), and a click on a node that
// changes the phrase's accent (the edit, the strip and kana row following it, and the repaint).
// Reports the time per frame (events and the repaint they cause) beside its goal (4 ms for a hover,
// which comes with every pointer move; one 60 Hz frame, 16 ms, for a click), and the screen area
// repainted per frame in pixels and as a share of the page: a hover repaints its phrase's pattern,
// an edit the phrase it changed (pause columns are made afresh only where a pause changed).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <memory>

#include "bench_fixtures.h"
#include "core/tuning/accent_phrase_func.h"
#include "core/tuning/sentence.h"
#include "platform/qt_clock.h"
#include "repainted_area.h"
#include "tuning_editor/tuning_data_editor_controller.h"
#include "tuning_editor/view/accent/internal/tuning_accent.h"
#include "tuning_editor/view/accent/internal/tuning_accent_pattern.h"
#include "tuning_editor/view/accent/tuning_accent_main.h"

namespace {

using namespace tavrin;

constexpr int kPhrases = 40;
constexpr int kMoraePerPhrase = 5;
constexpr int kWidth = 1200;
constexpr int kHeight = 300;

TuningData longSentence() {
  std::vector<AccentPhrase> phrases;
  for (int p = 0; p < kPhrases; ++p) {
    std::vector<Mora> morae(kMoraePerPhrase, Mora("カ"));
    const bool last = p == kPhrases - 1;
    phrases.emplace_back(std::move(morae), 1, 1, Pause(last ? PauseTypeEnum::eos : PauseTypeEnum::short_, 0));
  }
  return TuningData(SentenceList({Sentence(Bos(), Eos(), std::nullopt, std::move(phrases))}));
}

struct AccentPage {
  AccentPage() : controller(history, TuningDataEditorInit{longSentence()}), page(controller, clock, {}) {
    page.resize(kWidth, kHeight);
    page.show();
    QApplication::processEvents();
    watchAll();
  }
  // Every widget of the page, also those an edit made since.
  void watchAll() {
    for (QWidget* child : page.findChildren<QWidget*>()) child->installEventFilter(&area);
  }
  // The patterns in view at the left edge.
  std::vector<TuningAccentPattern*> visiblePatterns() const {
    std::vector<TuningAccentPattern*> shown;
    for (TuningAccentPattern* pattern : page.strip()->patterns()) {
      if (pattern->mapTo(&page, QPoint(pattern->width(), 0)).x() < kWidth - 20) shown.push_back(pattern);
    }
    return shown;
  }

  NoTuningHistory history;
  QtClock clock;
  TuningDataEditorController controller;
  TuningAccentMain page;
  bench::RepaintedArea area{&page};
};

void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, QPointF(target->mapToGlobal(at.toPoint())), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void report(benchmark::State& state, AccentPage& fixture, qint64 elapsedNs, long frames, long pixelsBefore,
            double goalMs) {
  const double msPerFrame = static_cast<double>(elapsedNs) / 1e6 / static_cast<double>(frames);
  const double pixelsPerFrame = static_cast<double>(fixture.area.pixels - pixelsBefore) / static_cast<double>(frames);
  state.counters["ms_per_frame"] = msPerFrame;
  state.counters["goal_ms"] = goalMs;
  state.counters["ratio_to_goal"] = msPerFrame / goalMs;
  state.counters["repainted_px_per_frame"] = pixelsPerFrame;
  state.counters["repainted_share_of_page"] = pixelsPerFrame / (kWidth * kHeight);
}

void BM_HoverFromNodeToNode(benchmark::State& state) {
  AccentPage& fixture = bench::SharedFixtures::get<AccentPage>();
  const std::vector<TuningAccentPattern*> patterns = fixture.visiblePatterns();
  const long pixelsBefore = fixture.area.pixels;
  long frames = 0;
  qint64 elapsedNs = 0;
  for (auto _ : state) {
    TuningAccentPattern* pattern = patterns[static_cast<std::size_t>(frames / kMoraePerPhrase) % patterns.size()];
    const int mora = static_cast<int>(frames % kMoraePerPhrase);
    const bool high = AccentPhraseFunc::toAccentPatternData(pattern->phrase())[static_cast<std::size_t>(mora)];
    QElapsedTimer timer;
    timer.start();
    send(pattern, QEvent::MouseMove, pattern->nodeCentre(mora, high), Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();
    elapsedNs += timer.nsecsElapsed();
    fixture.area.endFrame();
    ++frames;
  }
  report(state, fixture, elapsedNs, frames, pixelsBefore, 4.0);
}
BENCHMARK(BM_HoverFromNodeToNode)->Unit(benchmark::kMillisecond);

void BM_ClickChangesTheAccent(benchmark::State& state) {
  AccentPage& fixture = bench::SharedFixtures::get<AccentPage>();
  const long pixelsBefore = fixture.area.pixels;
  long frames = 0;
  qint64 elapsedNs = 0;
  for (auto _ : state) {
    const std::vector<TuningAccentPattern*> patterns = fixture.visiblePatterns();
    TuningAccentPattern* pattern = patterns[static_cast<std::size_t>(frames) % patterns.size()];
    // The third mora, high or low in turn: each click moves the fall.
    const bool high = AccentPhraseFunc::toAccentPatternData(pattern->phrase())[2];
    const QPointF node = pattern->nodeCentre(2, high);
    QElapsedTimer timer;
    timer.start();
    send(pattern, QEvent::MouseButtonPress, node, Qt::LeftButton, Qt::LeftButton);
    send(pattern, QEvent::MouseButtonRelease, node, Qt::LeftButton, Qt::NoButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    elapsedNs += timer.nsecsElapsed();
    fixture.area.endFrame();
    // Widgets an edit made afresh.
    fixture.watchAll();
    ++frames;
  }
  report(state, fixture, elapsedNs, frames, pixelsBefore, 16.0);
}
BENCHMARK(BM_ClickChangesTheAccent)->Unit(benchmark::kMillisecond);

}  // namespace
