#include "characters/view/add_new_character.h"

#include <QLabel>
#include <QVBoxLayout>
#include <exception>

#include "characters/character_pane_texts.h"
#include "characters/view/character_dialog_buttons.h"
#include "characters/view/voice_tile.h"
#include "characters/view/voice_tile_box.h"
#include "controls/view/app_theme.h"
#include "controls/view/custom_alert_dialog.h"
#include "controls/view/custom_dialog.h"
#include "controls/view/custom_dialog_frame.h"
#include "controls/view/window_sized_box.h"
#include "core/l10n/app_localizations.h"

namespace tavrin {

namespace {
// The grid takes what the prompt and the buttons leave.
constexpr double heightShare = 0.6;
constexpr int sidePadding = 16;
}  // namespace

AddNewCharacter::AddNewCharacter(const CharacterPaneServices& services, std::function<void()> close, QWidget* parent)
    : QWidget(parent),
      services_(services),
      controller_({services.list, services.tuning, services.voices}),
      close_(std::move(close)) {
  setObjectName(QStringLiteral("addNewCharacter"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(sidePadding, 8, sidePadding, 12);
  column->setSpacing(8);
  auto* prompt = new QLabel(CharacterPaneTexts::text(CharacterPaneText::selectVoiceForNewCharacter), this);
  prompt->setFont(themeFont());
  column->addWidget(prompt);
  const auto& voices = controller_.installedVoiceAssetList();
  for (std::size_t i = 0; i < voices.size(); ++i) {
    tiles_.push_back(new VoiceTile(VoiceTile::Form::tile, voices[i], static_cast<int>(i), services.icons,
                                   [this](int position) { select(position); }));
  }
  grid_ = new VoiceTileBox(VoiceTileBox::Layout::grid, tiles_, this);
  column->addWidget(grid_, 1);
  buttons_ = std::make_unique<CharacterDialogButtons>(CharacterDialogButtons::make(
      this, [this] { onOk(); }, [this] { close_(); }));
  column->addLayout(buttons_->row);
  select(controller_.selectedIndex());
}

AddNewCharacter::~AddNewCharacter() = default;

QWidget* AddNewCharacter::okButton() const { return buttons_->ok; }
QWidget* AddNewCharacter::cancelButton() const { return buttons_->cancel; }

void AddNewCharacter::select(int position) {
  controller_.select(position);
  for (VoiceTile* tile : tiles_) tile->setSelected(tile->position() == controller_.selectedIndex());
}

void AddNewCharacter::onOk() {
  try {
    controller_.addNewCharacter();
  } catch (const std::exception& error) {
    // The settings have logged it; the dialog stays open and the user is told why.
    tasks_.start(CustomAlertDialog::showErrorAlertDialog({services_.navigator, services_.clock},
                                                         QString::fromUtf8(error.what())));
    return;
  }
  close_();
}

QCoro::Task<void> AddNewCharacter::showDialog(const CharacterPaneServices& services) {
  auto dialog = std::make_shared<CustomDialog>(services.clock);
  auto closeDialog = [dialog] {
    if (CustomDialogFrame* frame = dialog->frame()) frame->handle().close(CustomDialogResult::ok);
  };
  auto* content = new AddNewCharacter(services, closeDialog);
  auto* box = new WindowSizedBox(content, [](QSize window) {
    return QSize(VoiceTileBox::gridWidth + 2 * sidePadding, static_cast<int>(window.height() * heightShare));
  });
  CustomDialogOptions options;
  options.closeByTapOutside = false;
  options.showHeaderCloseButton = false;
  co_await dialog->showCustomDialog(box, services.navigator, AppLocalizations::of().menuLabelCreateCharacter(),
                                    std::move(options));
}

}  // namespace tavrin
