#include "tuning_editor/view/tuning_accent_pause.h"

#include <QPainter>

#include "platform/detached_task.h"
#include "tuning_editor/view/pause_icon_painter.h"

namespace tavrin {

TuningAccentPause::TuningAccentPause(std::shared_ptr<TuningAccentPauseState> state, QWidget* parent)
    : TuningTapColumn(parent), state_(std::move(state)) {
  setObjectName(QStringLiteral("TuningAccentPause"));
  if (const std::optional<Pause> pause = state_->pause()) {
    setAccessibleName(QString::fromStdString(TuningPauseFunc::pauseDescription(*pause)));
  }
  const auto repaint = [this](bool) { update(); };
  state_->isBeingEdited().watch(this, repaint);
  state_->isShowDummyPause().watch(this, repaint);
  state_->jointAccentButtonHoveredFlag().watch(this, repaint);
}

TuningAccentPause::~TuningAccentPause() { state_->unmount(); }

void TuningAccentPause::tap() { startDetached(state_->onTap()); }

void TuningAccentPause::secondaryTap(QPoint globalPosition) { startDetached(state_->onSecondaryTap(globalPosition)); }

void TuningAccentPause::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PauseIconPainter::paintColumn(painter, state_->look(), rect());
}

}  // namespace tavrin
