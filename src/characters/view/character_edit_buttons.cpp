#include "characters/view/character_edit_buttons.h"

#include <QHBoxLayout>
#include <QLabel>

#include "characters/character_colors.h"
#include "characters/character_pane_texts.h"
#include "characters/view/pane_button_options.h"
#include "controls/view/app_theme.h"
#include "controls/view/my_icon_text_button.h"

namespace tavrin {

namespace {
constexpr int buttonWidth = 100;
constexpr int markSize = 16;

}  // namespace

CharacterEditButtons::CharacterEditButtons(CharacterTuningController& controller, std::function<void()> onFusion,
                                           std::function<void()> onIllustChange, QWidget* parent)
    : QWidget(parent), controller_(controller), onFusion_(std::move(onFusion)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(6);
  row->addStretch(1);
  auto* mark = new QLabel(this);
  mark->setObjectName(QStringLiteral("fusionMark"));
  mark->setPixmap(IconFactory::pixmap(IconShape::sparkle, themeColor(theme::character::fusionMark), markSize));
  mark_ = mark;
  row->addWidget(mark);
  fusion_ = new MyIconTextButton({}, this);
  fusion_->setObjectName(QStringLiteral("fusionButton"));
  row->addWidget(fusion_);
  illust_ = new MyIconTextButton(
      paneButtonOptions(CharacterPaneTexts::text(CharacterPaneText::illustChange), IconShape::hanger,
                        controller.isIllustChangeEnabled(), std::move(onIllustChange), buttonWidth),
      this);
  illust_->setObjectName(QStringLiteral("illustChangeButton"));
  illust_->setToolTip(QString::fromStdString(controller.illustChangeTooltip()));
  row->addWidget(illust_);
  refreshFusion();
  // A fusion applied in the dialog renames the button.
  controller.character().cell().watch(this, [this](const Character& character) {
    if (character.fusion() != shownFusion_) refreshFusion();
  });
}

void CharacterEditButtons::refreshFusion() {
  shownFusion_ = controller_.value().fusion();
  const std::optional<VoiceAsset> fused = controller_.fusedVoice();
  mark_->setVisible(fused.has_value());
  const QString text =
      fused ? QString::fromStdString(fused->info().name().empty() ? fused->dicName() : fused->info().name())
            : CharacterPaneTexts::text(CharacterPaneText::fusion);
  fusion_->setOptions(
      paneButtonOptions(text, IconShape::sparkle, controller_.isFusionEnabled(), onFusion_, buttonWidth));
}

}  // namespace tavrin
