#include "tuning_editor/view/kana_row_strip.h"

#include <QPaintEvent>
#include <QPainter>

#include "controls/view/app_theme.h"
#include "tuning_editor/kana_row_func.h"
#include "tuning_editor/tuning_data_editor_controller.h"

namespace tavrin {

namespace {

constexpr int kKanaRowHeight = 22;

}  // namespace

KanaRowStrip::KanaRowStrip(TuningDataEditorController& controller, TuningAccentModeEnum mode, QWidget* parent)
    : QWidget(parent), controller_(controller), mode_(mode) {
  setObjectName(QStringLiteral("KanaRowStrip"));
  subscriptions_.push_back(controller_.sentenceListProvider().changed().listen([this](const auto&) { relayout(); }));
  subscriptions_.push_back(controller_.sentenceIndexProvider().changed().listen([this](const auto&) { relayout(); }));
  relayout();
}

void KanaRowStrip::relayout() {
  columns_ = KanaRowFunc::rowColumns(controller_.sentenceListProvider().get(),
                                     controller_.sentenceIndexProvider().get(), mode_);
  updateGeometry();
  update();
}

QSize KanaRowStrip::sizeHint() const { return QSize(widthOf(columns_), kKanaRowHeight); }

void KanaRowStrip::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const SentenceList& sentences = controller_.sentenceListProvider().get();
  const int sentenceIndex = controller_.sentenceIndexProvider().get();
  if (sentenceIndex < 0 || sentenceIndex >= static_cast<int>(sentences.size())) return;
  const Sentence& sentence = sentences[static_cast<std::size_t>(sentenceIndex)];
  painter.setPen(themeColor(theme::colour::nearBlackText));
  QFont font = themeFont();
  for (const TuningColumn& column : columns_) {
    if (column.kind != TuningColumn::Kind::mora) continue;
    const QRect cell(column.x, 0, column.width, height());
    if (!cell.intersects(event->rect())) continue;
    const std::string& text = sentence.accentList()[static_cast<std::size_t>(column.accentIndex)]
                                  .moraList()[static_cast<std::size_t>(column.moraIndex)]
                                  .mora();
    font.setPixelSize(KanaRowFunc::moraFontSize(text));
    painter.setFont(font);
    painter.drawText(cell, Qt::AlignCenter, QString::fromStdString(text));
  }
}

}  // namespace tavrin
