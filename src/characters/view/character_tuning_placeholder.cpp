#include "characters/view/character_tuning_placeholder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "characters/character_pane_texts.h"
#include "characters/view/character_tile.h"
#include "controls/view/app_theme.h"
#include "controls/view/tooltip_icon_button.h"

namespace tavrin {

CharacterTuningPlaceholder::CharacterTuningPlaceholder(const CharacterPaneServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 4, 4, 4);
  column->setSpacing(8);
  auto* header = new QHBoxLayout;
  header->setContentsMargins(0, 0, 0, 0);
  header->addStretch(1);
  close_ = new TooltipIconButton(
      services.clock, IconShape::clear, QString(),
      [&list = services.list] { list.displayStatusProvider().set(CharacterTuningDisplayStatus::summary); }, 32, this);
  close_->setObjectName(QStringLiteral("closeTuningButton"));
  header->addWidget(close_);
  column->addLayout(header);
  auto* note = new QLabel(CharacterPaneTexts::text(CharacterPaneText::tuningPlaceholder), this);
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: %1;").arg(styleSheetColor(theme::colour::greyText)));
  column->addWidget(note);
  column->addStretch(1);
  build();
  services_.list.selectedKeyProvider().watch(this, [this](const auto&) { build(); });
}

void CharacterTuningPlaceholder::build() {
  auto* column = static_cast<QVBoxLayout*>(layout());
  if (tile_) {
    tile_->hide();
    tile_->deleteLater();
    tile_ = nullptr;
  }
  const std::string key = services_.list.getSelectedCharacterKey();
  const Character* character = services_.list.characters().characterMap().find(key);
  if (!character) return;
  tile_ = new CharacterTile(services_, key, !character->userCustom(), QMargins(), this);
  column->insertWidget(1, tile_);
}

}  // namespace tavrin
