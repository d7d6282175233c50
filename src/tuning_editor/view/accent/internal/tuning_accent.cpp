#include "tuning_editor/view/accent/internal/tuning_accent.h"

#include <utility>

#include "controls/view/focus_hand_over.h"
#include "tuning_editor/accent/internal/tuning_accent_layout_func.h"
#include "tuning_editor/internal/sentence_at.h"
#include "tuning_editor/internal/tuning_editor_metrics.h"
#include "tuning_editor/tuning_data_editor_controller.h"
#include "tuning_editor/view/accent/internal/tuning_accent_pattern.h"
#include "tuning_editor/view/internal/tuning_view_style.h"
#include "tuning_editor/view/pauses/internal/tuning_accent_bos_eos_pause.h"
#include "tuning_editor/view/pauses/internal/tuning_accent_eos.h"
#include "tuning_editor/view/pauses/internal/tuning_accent_pause.h"

namespace tavrin {

namespace {

// Out of sight at once, deleted once the event that led here is done (it may be its own click).
void retire(QWidget* widget) {
  if (!widget) return;
  widget->hide();
  widget->deleteLater();
}

// What the sentence's own columns show: its start and end.
bool sameSentenceEnds(const Sentence& a, const Sentence& b) {
  return a.bos() == b.bos() && a.eos() == b.eos() && a.initialEos() == b.initialEos();
}

std::vector<TuningColumn::Kind> sentenceColumnKinds(const TuningColumns& columns) {
  std::vector<TuningColumn::Kind> kinds;
  for (const TuningColumn& column : columns) {
    if (column.kind == TuningColumn::Kind::bosPause || column.kind == TuningColumn::Kind::eosType ||
        column.kind == TuningColumn::Kind::eosPause) {
      kinds.push_back(column.kind);
    }
  }
  return kinds;
}

}  // namespace

TuningAccent::TuningAccent(TuningDataEditorController& controller, TuningAccentModeEnum mode,
                           std::function<JoinParameterUnit()> joinUnit, const TuningEditGestureServices* gestures,
                           QWidget* parent)
    : QWidget(parent), controller_(controller), mode_(mode), joinUnit_(std::move(joinUnit)) {
  if (gestures) gestures_.emplace(*gestures);
  setObjectName(QStringLiteral("TuningAccent"));
  subscriptions_.push_back(controller_.sentenceListProvider().changed().listen([this](const auto&) { rebuild(); }));
  subscriptions_.push_back(controller_.sentenceIndexProvider().changed().listen([this](const auto&) { rebuild(); }));
  rebuild();
}

std::vector<TuningAccentPause*> TuningAccent::pauses() const {
  std::vector<TuningAccentPause*> result;
  for (const auto& pause : pauses_) {
    if (pause) result.push_back(pause);
  }
  return result;
}

QSize TuningAccent::sizeHint() const { return QSize(widthOf(columns_), 0); }

QWidget* TuningAccent::makeSentenceColumn(const TuningColumn& column, int sentenceIndex) {
  if (gestures_) {
    switch (column.kind) {
      case TuningColumn::Kind::bosPause:
        return new TuningAccentBosEosPause(
            std::make_shared<TuningAccentBosEosPauseState>(*gestures_, UIBosEosPauseEnum::Bos, sentenceIndex), this);
      case TuningColumn::Kind::eosType:
        return new TuningAccentEos(std::make_shared<TuningAccentEosState>(*gestures_, sentenceIndex), this);
      default:
        return new TuningAccentBosEosPause(
            std::make_shared<TuningAccentBosEosPauseState>(*gestures_, UIBosEosPauseEnum::Eos, sentenceIndex), this);
    }
  }
  // Without gestures a blank keeps the sentence controls' width.
  auto* blank = new QWidget(this);
  switch (column.kind) {
    case TuningColumn::Kind::bosPause:
      blank->setObjectName(QStringLiteral("TuningAccentBosPause"));
      break;
    case TuningColumn::Kind::eosType:
      blank->setObjectName(QStringLiteral("TuningAccentEos"));
      break;
    default:
      blank->setObjectName(QStringLiteral("TuningAccentEosPause"));
      break;
  }
  return blank;
}

void TuningAccent::rebuild() {
  // What a rebuild sets off (its announcement, a focus handed over) may ask for another one.
  gate_.run([this] { build(); });
}

void TuningAccent::build() {
  const SentenceList& sentences = controller_.sentenceListProvider().get();
  const int sentenceIndex = controller_.sentenceIndexProvider().get();
  TuningColumns columns = TuningAccentLayoutFunc::stripColumns(sentences, sentenceIndex, mode_);
  const Sentence* sentence = sentenceAtOrNull(sentences, sentenceIndex);
  // A change of per-mora values alone leaves the strip as it stands.
  std::optional<Sentence> shown;
  if (sentence) shown = TuningAccentLayoutFunc::shownPartOf(*sentence);
  auto built = std::make_pair(sentenceIndex, std::move(shown));
  if (built_ && *built_ == built && columns == columns_) return;
  const bool keepSentenceColumns = built_ && built_->first == sentenceIndex && built_->second && built.second &&
                                   sameSentenceEnds(*built_->second, *built.second) &&
                                   sentenceColumnKinds(columns_) == sentenceColumnKinds(columns);
  built_ = std::move(built);
  columns_ = std::move(columns);
  const std::size_t count = sentence ? sentence->accentList().size() : 0;

  // Each widget that goes, with the one that takes its place (none for a phrase that is gone).
  std::vector<std::pair<QWidget*, QWidget*>> leaving;
  while (patterns_.size() > count) {
    leaving.emplace_back(patterns_.back(), nullptr);
    patterns_.pop_back();
  }
  // A pause column stays while its place, its join control and its pause (all it shows and does) stay.
  std::vector<QPointer<TuningAccentPause>> oldPauses = std::exchange(pauses_, {});
  const auto takeOldPause = [&](const TuningColumn& column, const AccentPhrase& phrase) -> TuningAccentPause* {
    for (auto& old : oldPauses) {
      if (old && old->sentenceIndex() == sentenceIndex && old->accentIndex() == column.accentIndex &&
          (old->jointButton() != nullptr) == column.joinable && old->phrase().pause() == phrase.pause()) {
        return std::exchange(old, nullptr);
      }
    }
    return nullptr;
  };
  std::vector<QPointer<QWidget>> oldSentenceColumns;
  if (!keepSentenceColumns) oldSentenceColumns = std::exchange(sentenceColumns_, {});
  std::vector<QWidget*> fresh;
  // The pause and sentence columns in column order, each with whether it is new.
  std::vector<std::pair<QWidget*, bool>> columnWidgets;
  std::size_t keptSentenceColumn = 0;

  for (const TuningColumn& column : columns_) {
    switch (column.kind) {
      case TuningColumn::Kind::mora: {
        if (column.moraIndex != 0) break;
        const auto j = static_cast<std::size_t>(column.accentIndex);
        if (j == patterns_.size()) {
          auto* pattern = new TuningAccentPattern(controller_, mode_, this);
          fresh.push_back(pattern);
          patterns_.push_back(pattern);
        }
        patterns_[j]->setPhrase(sentenceIndex, column.accentIndex, sentence->accentList()[j]);
        break;
      }
      case TuningColumn::Kind::pause: {
        const AccentPhrase& phrase = sentence->accentList()[static_cast<std::size_t>(column.accentIndex)];
        TuningAccentPause* pause = takeOldPause(column, phrase);
        const bool made = pause == nullptr;
        if (made) {
          pause = new TuningAccentPause(controller_, mode_, joinUnit_, sentenceIndex, column.accentIndex, phrase,
                                        column.joinable, gestures_ ? &*gestures_ : nullptr, this);
          fresh.push_back(pause);
        } else {
          pause->setPhrase(phrase);
        }
        pauses_.emplace_back(pause);
        columnWidgets.emplace_back(pause, made);
        break;
      }
      case TuningColumn::Kind::bosPause:
      case TuningColumn::Kind::eosType:
      case TuningColumn::Kind::eosPause: {
        // The word register page keeps the start column's width blank.
        if (mode_ == TuningAccentModeEnum::wdic) break;
        if (keepSentenceColumns) {
          if (keptSentenceColumn < sentenceColumns_.size()) {
            columnWidgets.emplace_back(sentenceColumns_[keptSentenceColumn++], false);
          }
          break;
        }
        QWidget* widget = makeSentenceColumn(column, sentenceIndex);
        fresh.push_back(widget);
        sentenceColumns_.emplace_back(widget);
        columnWidgets.emplace_back(widget, true);
        break;
      }
      case TuningColumn::Kind::lead:
      case TuningColumn::Kind::tail:
        break;
    }
  }
  // A new column takes its place among the kept ones in the widget order, which assistive tools and
  // searches for a column follow.
  for (std::size_t i = columnWidgets.size(); i-- > 1;) {
    const auto& [widget, made] = columnWidgets[i - 1];
    if (made && widget) widget->stackUnder(columnWidgets[i].first);
  }
  // New widgets show once in their places, so that only their own area repaints.
  place();
  for (QWidget* widget : fresh) widget->show();

  for (const auto& old : oldPauses) {
    if (!old) continue;
    QWidget* successor = nullptr;
    for (const auto& pause : pauses_) {
      if (pause && pause->accentIndex() == old->accentIndex()) successor = pause;
    }
    leaving.emplace_back(old, successor);
  }
  for (std::size_t i = 0; i < oldSentenceColumns.size(); ++i) {
    leaving.emplace_back(oldSentenceColumns[i], i < sentenceColumns_.size() ? sentenceColumns_[i] : nullptr);
  }
  // The successors are shown: a focused widget that goes hands its focus to its successor (or to the
  // strip) first, so that the focus never wanders off along the tab chain.
  for (const auto& [widget, successor] : leaving) {
    if (!widget) continue;
    FocusHandOver::toSuccessor(widget, successor, this);
    retire(widget);
  }
  if (sizeHint() != laidOut_) {
    laidOut_ = sizeHint();
    updateGeometry();
  }
  rebuilt_.publish();
}

void TuningAccent::place() {
  const int top = TuningEditorMetrics::uiSerifTuningEditJointButtonHeight;
  auto pause = pauses_.begin();
  auto sentenceColumn = sentenceColumns_.begin();
  for (const TuningColumn& column : columns_) {
    switch (column.kind) {
      case TuningColumn::Kind::mora:
        if (column.moraIndex == 0) {
          TuningAccentPattern* pattern = patterns_[static_cast<std::size_t>(column.accentIndex)];
          const int morae = static_cast<int>(pattern->phrase().moraList().size());
          pattern->setGeometry(column.x, 0, column.width * morae, height());
        }
        break;
      case TuningColumn::Kind::pause:
        if (*pause) (*pause)->setGeometry(column.x, 0, column.width, height());
        ++pause;
        break;
      case TuningColumn::Kind::bosPause:
      case TuningColumn::Kind::eosType:
      case TuningColumn::Kind::eosPause:
        if (sentenceColumn == sentenceColumns_.end()) break;
        // Under the top band (blank here) and above the kana row.
        if (*sentenceColumn) {
          (*sentenceColumn)
              ->setGeometry(column.x, top, column.width,
                            std::max(0, height() - top - TuningViewStyle::kanaPhraseHeight));
        }
        ++sentenceColumn;
        break;
      case TuningColumn::Kind::lead:
      case TuningColumn::Kind::tail:
        break;
    }
  }
}

void TuningAccent::resizeEvent(QResizeEvent*) { place(); }

}  // namespace tavrin
