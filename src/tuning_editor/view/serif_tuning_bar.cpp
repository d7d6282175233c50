#include "tuning_editor/view/serif_tuning_bar.h"

#include <QHBoxLayout>

#include "controls/view/loading_spinner.h"
#include "controls/view/my_icon_text_button.h"
#include "tuning_editor/serif_tuning_bar_controller.h"
#include "tuning_editor/serif_tuning_bar_texts.h"

namespace tavrin {

namespace {

namespace T = SerifTuningBarTexts;

// The faces of the bar's coloured buttons.
constexpr QRgb playFace = 0xFFCA3B55;
constexpr QRgb stopFace = 0xFF3C6CD2;
constexpr QRgb exportFace = 0xFF5ABAB6;
constexpr int leadingSpace = 140;
constexpr int exportToSentenceSpace = 12;
constexpr int sentenceToUndoSpace = 64;
constexpr int resetWidth = 100;
constexpr int progressSize = 24;

MyIconTextButton::Options faceOptions(QString text, IconShape icon, QRgb face, bool enabled,
                                      std::function<void()> onPressed) {
  MyIconTextButton::Options options;
  options.text = std::move(text);
  options.icon = icon;
  options.backgroundColor = QColor::fromRgba(face);
  options.foregroundColor = QColor(Qt::white);
  options.enabled = enabled;
  options.onPressed = std::move(onPressed);
  return options;
}

MyIconTextButton::Options plainOptions(QString text, std::optional<IconShape> icon, bool enabled,
                                       std::function<void()> onPressed) {
  MyIconTextButton::Options options;
  options.text = std::move(text);
  options.icon = icon;
  options.enabled = enabled;
  options.onPressed = std::move(onPressed);
  return options;
}

}  // namespace

SerifTuningBar::SerifTuningBar(SerifTuningBarController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  setObjectName(QStringLiteral("SerifTuningBar"));
  setFixedHeight(barHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 4, 0);
  row->setSpacing(0);
  row->addSpacing(leadingSpace);
  auto make = [this, row](const char* name) {
    auto* button = new MyIconTextButton(MyIconTextButton::Options{}, this);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
  };
  play_ = make("tuningPlayButton");
  export_ = make("tuningExportButton");
  row->addSpacing(exportToSentenceSpace);
  previous_ = make("tuningPreviousSentenceButton");
  next_ = make("tuningNextSentenceButton");
  row->addSpacing(sentenceToUndoSpace);
  undo_ = make("tuningUndoButton");
  redo_ = make("tuningRedoButton");
  row->addStretch(1);
  reset_ = make("tuningResetButton");
  deletePauses_ = make("tuningDeletePausesButton");

  progress_ = new LoadingSpinner(progressSize, 3, play_);
  progress_->setObjectName(QStringLiteral("tuningPlayProgress"));
  progress_->setAttribute(Qt::WA_TransparentForMouseEvents);
  progress_->hide();

  controller_.playingStateChanged().listen(this, [this](PlayingStateType) { refresh(); });
  refresh();
}

void SerifTuningBar::refresh() {
  SerifTuningBarController& c = controller_;
  const SerifTuningBarEnabling on = c.enabling();
  if (on.showsStop) {
    play_->setOptions(faceOptions(T::stop(), IconShape::stop, stopFace, on.stop, [&c] { c.pressStop(); }));
  } else {
    play_->setOptions(faceOptions(T::play(), IconShape::play, playFace, on.play, [&c] { c.pressPlay(); }));
  }
  export_->setOptions(
      faceOptions(T::exportAudio(), IconShape::download, exportFace, on.exportAudio, [&c] { c.pressExport(); }));
  previous_->setOptions(plainOptions(T::previousSentence(), IconShape::skipPrevious, on.previousSentence,
                                     [&c] { c.pressPreviousSentence(); }));
  next_->setOptions(
      plainOptions(T::nextSentence(), IconShape::skipNext, on.nextSentence, [&c] { c.pressNextSentence(); }));
  undo_->setOptions(plainOptions(T::undo(), std::nullopt, on.undo, [&c] { c.pressUndo(); }));
  redo_->setOptions(plainOptions(T::redo(), std::nullopt, on.redo, [&c] { c.pressRedo(); }));

  auto items = std::make_shared<std::vector<MenuItem>>();
  for (const SerifTuningResetItem& item : c.resetItems()) {
    if (item.isSeparator()) {
      if (!items->empty()) items->back().dividerAfter = true;
      continue;
    }
    items->push_back(MenuItem{item.label, QString(), [&c, item] { c.runResetItem(item); }, {}});
  }
  MyIconTextButton::Options reset = plainOptions(T::reset(), IconShape::refresh, on.reset, [&c] {
    c.runResetItem(SerifTuningResetItem{T::resetAll(), std::nullopt, {}});
  });
  reset.width = resetWidth;
  reset.menuItems = std::move(items);
  reset_->setOptions(std::move(reset));
  deletePauses_->setOptions(plainOptions(T::deletePauses(), std::nullopt, on.deletePauses, [&c] { c.deletePauses(); }));

  progress_->setVisible(on.busy);
  progress_->move((play_->width() - progressSize) / 2, (play_->height() - progressSize) / 2);
  progress_->raise();
}

}  // namespace tavrin
