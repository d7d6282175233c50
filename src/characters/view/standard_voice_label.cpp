#include "characters/view/standard_voice_label.h"

#include <QPainter>

#include "characters/character_colors.h"
#include "characters/character_pane_texts.h"
#include "controls/view/app_theme.h"

namespace tavrin {

StandardVoiceLabel::StandardVoiceLabel(QWidget* parent) : QWidget(parent) { setFixedSize(40, 16); }

void StandardVoiceLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), themeColor(theme::character::standardLabel));
  QFont font = themeFont();
  font.setPixelSize(11);
  font.setWeight(QFont::Light);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // The text sits 1.5 units above the centre.
  painter.drawText(QRectF(rect()).translated(0, -1.5), Qt::AlignCenter,
                   CharacterPaneTexts::text(CharacterPaneText::standard));
}

}  // namespace tavrin
