#pragma once

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "tuning_editor/tuning_history_sink.h"

namespace tavrin::test {

// Runs the posted deletions and events, so that what the last input changed is on screen.
inline void settleWidgets() {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

inline QImage grabArgb(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Counts the undo steps an editor saves.
struct SavedSteps : TuningHistorySink {
  void saveHistory() override { ++saved; }
  int saved = 0;
};

}  // namespace tavrin::test
