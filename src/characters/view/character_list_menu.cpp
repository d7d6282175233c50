#include "characters/view/character_list_menu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "characters/character_colors.h"
#include "characters/character_pane_texts.h"
#include "controls/view/app_theme.h"
#include "controls/view/custom_dialog_frame.h"
#include "controls/view/my_icon_text_button.h"
#include "core/l10n/app_localizations.h"
#include "platform/detached_task.h"

namespace tavrin {

namespace {
constexpr int menuPadding = 4;

MyIconTextButton::Options buttonOptions(CharacterPaneText text, IconShape icon, bool enabled,
                                        std::function<void()> onPressed) {
  MyIconTextButton::Options options;
  options.text = CharacterPaneTexts::text(text);
  options.icon = icon;
  options.enabled = enabled;
  options.onPressed = std::move(onPressed);
  options.backgroundColor = Qt::white;
  options.foregroundColor = themeColor(theme::colour::darkGreyText);
  return options;
}

// The question with its two answers; each answer closes exactly this dialog.
QWidget* confirmationContent(std::shared_ptr<CustomDialog> dialog, std::function<void()> onYes) {
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("deleteConfirmation"));
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(24, 16, 24, 12);
  column->setSpacing(16);
  auto* message = new QLabel(AppLocalizations::of().messageConfirmDeleteUserCharacter(), content);
  QFont font = themeFont();
  font.setPixelSize(14);
  message->setFont(font);
  column->addWidget(message);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* yes = new QPushButton(CharacterPaneTexts::text(CharacterPaneText::yes), content);
  yes->setObjectName(QStringLiteral("yesButton"));
  auto* no = new QPushButton(CharacterPaneTexts::text(CharacterPaneText::no), content);
  no->setObjectName(QStringLiteral("noButton"));
  buttons->addWidget(yes);
  buttons->addWidget(no);
  column->addLayout(buttons);
  QObject::connect(yes, &QPushButton::clicked, content, [dialog, onYes = std::move(onYes)] {
    onYes();
    if (auto* frame = dialog->frame()) frame->handle().close(CustomDialogResult::ok);
  });
  QObject::connect(no, &QPushButton::clicked, content, [dialog] {
    if (auto* frame = dialog->frame()) frame->handle().close(CustomDialogResult::cancel);
  });
  return content;
}
}  // namespace

CharacterListMenu::CharacterListMenu(const CharacterPaneServices& services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      confirm_(std::make_shared<CustomDialog>(services.clock)),
      new_(new MyIconTextButton({}, this)),
      duplicate_(new MyIconTextButton({}, this)),
      delete_(new MyIconTextButton({}, this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(menuPadding, menuPadding, menuPadding, menuPadding);
  row->setSpacing(0);
  for (auto* button : {new_, duplicate_, delete_}) row->addWidget(button, 1);
  setFixedHeight(theme::size::iconTextButtonHeight + 2 * menuPadding);
  refresh();
  services_.list.showingKeyListProvider().watch(this, [this](const auto&) { refresh(); });
  services_.list.selectedKeyProvider().watch(this, [this](const auto&) { refresh(); });
}

CharacterListMenu::~CharacterListMenu() { *alive_ = false; }

void CharacterListMenu::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  refresh();
}

void CharacterListMenu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(themeColor(theme::character::menuBackground));
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), theme::size::cardCornerRadius,
                          theme::size::cardCornerRadius);
}

void CharacterListMenu::refresh() {
  const CharacterListMenuController& menu = services_.menu;
  const int width = std::max(1, (this->width() - 2 * menuPadding) / 3);
  auto sized = [width](MyIconTextButton::Options options) {
    options.width = width;
    return options;
  };
  new_->setOptions(sized(buttonOptions(CharacterPaneText::newCharacter, IconShape::personAdd, menu.isNewEnabled(),
                                       [this] { startDetached(onNew()); })));
  duplicate_->setOptions(sized(buttonOptions(CharacterPaneText::duplicateCharacter, IconShape::groupAdd,
                                             menu.isDuplicateEnabled(), [this] { startDetached(onDuplicate()); })));
  delete_->setOptions(sized(buttonOptions(CharacterPaneText::deleteCharacter, IconShape::wavingHand,
                                          menu.isDeleteEnabled(), [this] { startDetached(onDelete()); })));
}

QCoro::Task<void> CharacterListMenu::onNew() {
  const auto alive = alive_;
  co_await services_.menu.stopPlayback();
  if (!*alive) co_return;
  if (services_.showAddNewCharacterDialog) services_.showAddNewCharacterDialog();
}

QCoro::Task<void> CharacterListMenu::onDuplicate() {
  const auto alive = alive_;
  co_await services_.menu.stopPlayback();
  if (!*alive) co_return;
  services_.menu.duplicateSelected();
}

QCoro::Task<void> CharacterListMenu::onDelete() {
  const auto alive = alive_;
  co_await services_.menu.stopPlayback();
  if (!*alive) co_return;
  CharacterListMenuController& menu = services_.menu;
  const auto dialog = confirm_;
  QWidget* content = confirmationContent(dialog, [&menu] { menu.deleteSelected(); });
  co_await dialog->showCustomDialog(content, services_.navigator,
                                    CharacterPaneTexts::text(CharacterPaneText::confirmTitle));
}

}  // namespace tavrin
