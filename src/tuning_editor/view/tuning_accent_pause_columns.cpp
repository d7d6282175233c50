#include "tuning_editor/view/tuning_accent_pause_columns.h"

#include <QWidget>

#include "tuning_editor/tuning_editor_metrics.h"
#include "tuning_editor/view/tuning_accent_bos_eos_pause.h"
#include "tuning_editor/view/tuning_accent_eos.h"
#include "tuning_editor/view/tuning_accent_pause_area.h"

namespace tavrin {

namespace {

constexpr int topBand = TuningEditorMetrics::uiSerifTuningEditJointButtonHeight;

// A column may be the one whose click leads here: it goes once that handler is done.
template <typename W>
void dispose(QPointer<W>& widget) {
  if (widget) {
    widget->hide();
    widget->deleteLater();
  }
  widget = nullptr;
}

}  // namespace

TuningAccentPauseColumns::TuningAccentPauseColumns(QWidget& strip, TuningEditGestureServices services,
                                                   TuningAccentModeEnum mode)
    : strip_(strip), services_(services), mode_(mode) {}

TuningAccentPauseColumns::~TuningAccentPauseColumns() {
  clearPhrasePauses();
  clearSentenceControls();
}

void TuningAccentPauseColumns::clearPhrasePauses() {
  for (auto& pause : pauses_) {
    // Off the screen from now on, though deleted a little later.
    if (pause) pause->state().unmount();
    dispose(pause);
  }
  pauses_.clear();
}

void TuningAccentPauseColumns::clearSentenceControls() {
  dispose(bosPause_);
  dispose(eosPause_);
  dispose(eosType_);
}

void TuningAccentPauseColumns::place(const TuningColumns& columns, int sentenceIndex, int height) {
  using K = TuningColumn::Kind;
  const bool block = mode_ == TuningAccentModeEnum::serifTuning;
  if (sentenceIndex != sentenceIndex_) clearSentenceControls();
  sentenceIndex_ = sentenceIndex;
  clearPhrasePauses();
  const int columnHeight = std::max(0, height - topBand);
  bool hasBos = false;
  bool hasEos = false;
  for (const TuningColumn& column : columns) {
    const QRect area(column.x, topBand, column.width, columnHeight);
    switch (column.kind) {
      case K::pause: {
        auto* pause = new TuningAccentPauseArea(
            std::make_shared<TuningAccentPauseState>(services_, mode_, sentenceIndex, column.accentIndex), &strip_);
        pause->setGeometry(area);
        pause->show();
        if (static_cast<int>(pauses_.size()) <= column.accentIndex) pauses_.resize(column.accentIndex + 1);
        pauses_[static_cast<std::size_t>(column.accentIndex)] = pause;
        break;
      }
      case K::bosPause:
        if (!block) break;
        hasBos = true;
        if (!bosPause_) {
          bosPause_ = new TuningAccentBosEosPause(
              std::make_shared<TuningAccentBosEosPauseState>(services_, UIBosEosPauseEnum::Bos, sentenceIndex),
              &strip_);
        }
        bosPause_->setGeometry(area);
        bosPause_->show();
        bosPause_->update();
        break;
      case K::eosType:
        hasEos = true;
        if (!eosType_) {
          eosType_ = new TuningAccentEos(std::make_shared<TuningAccentEosState>(services_, sentenceIndex), &strip_);
        }
        eosType_->setGeometry(area);
        eosType_->show();
        eosType_->update();
        break;
      case K::eosPause:
        if (!eosPause_) {
          eosPause_ = new TuningAccentBosEosPause(
              std::make_shared<TuningAccentBosEosPauseState>(services_, UIBosEosPauseEnum::Eos, sentenceIndex),
              &strip_);
        }
        eosPause_->setGeometry(area);
        eosPause_->show();
        eosPause_->update();
        break;
      default:
        break;
    }
  }
  if (!hasBos) dispose(bosPause_);
  if (!hasEos) {
    dispose(eosType_);
    dispose(eosPause_);
  }
}

TuningAccentPauseArea* TuningAccentPauseColumns::pauseAfter(int accentIndex) const {
  if (accentIndex < 0 || accentIndex >= static_cast<int>(pauses_.size())) return nullptr;
  return pauses_[static_cast<std::size_t>(accentIndex)];
}

}  // namespace tavrin
