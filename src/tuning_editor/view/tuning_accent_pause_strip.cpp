#include "tuning_editor/view/tuning_accent_pause_strip.h"

#include "tuning_editor/tuning_accent_layout_func.h"
#include "tuning_editor/tuning_data_editor_controller.h"

namespace tavrin {

TuningAccentPauseStrip::TuningAccentPauseStrip(TuningEditGestureServices services, TuningAccentModeEnum mode,
                                               QWidget* parent)
    : QWidget(parent), editor_(services.editor), mode_(mode), pauseColumns_(*this, services, mode) {
  setObjectName(QStringLiteral("TuningAccentPauseStrip"));
  subscriptions_.push_back(editor_.sentenceListProvider().changed().listen([this](const auto&) { relayout(); }));
  subscriptions_.push_back(editor_.sentenceIndexProvider().changed().listen([this](const auto&) { relayout(); }));
  relayout();
}

QSize TuningAccentPauseStrip::sizeHint() const { return QSize(widthOf(columns_), 0); }

void TuningAccentPauseStrip::resizeEvent(QResizeEvent*) { relayout(); }

void TuningAccentPauseStrip::relayout() {
  const int sentenceIndex = editor_.sentenceIndexProvider().get();
  columns_ = TuningAccentLayoutFunc::stripColumns(editor_.sentenceListProvider().get(), sentenceIndex, mode_);
  pauseColumns_.place(columns_, sentenceIndex, height());
  updateGeometry();
}

}  // namespace tavrin
