#include "text_blocks/view/text_editor_main.h"

#include <set>

#include <QApplication>
#include <QDragEnterEvent>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "controls/theme.h"
#include "controls/view/overflow_clipping.h"
#include "text_blocks/text_block_controller.h"
#include "text_blocks/view/block_select_bar.h"
#include "text_blocks/view/character_drop.h"
#include "text_blocks/view/text_area_menu.h"
#include "text_blocks/view/text_block_text_field.h"
#include "text_blocks/view/text_editor_add_target.h"
#include "text_blocks/view/text_editor_card.h"
#include "text_blocks/view/text_editor_card_check_box.h"

namespace tavrin {

namespace {

constexpr int kListSideMargin = 8;
constexpr int kCardSpacing = 8;

KeyPress keyPressOf(const QKeyEvent& event) {
  return KeyPress{event.key(), event.modifiers(), event.isAutoRepeat() ? KeyPhase::repeat : KeyPhase::down};
}

// Keeps the overlays in place when the pane's content is resized.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(std::function<void()> onResize, QObject* parent) : QObject(parent), onResize_(std::move(onResize)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) onResize_();
    return false;
  }

 private:
  std::function<void()> onResize_;
};

}  // namespace

TextEditorMain::TextEditorMain(const TextEditorServices& services, const CharacterIconSource& icons, QWidget* parent)
    : QWidget(parent),
      services_(services),
      icons_(icons),
      keyHandler_(services.controller, services.controller.scrollController(),
                  [this](int index) { return fieldHeightAt(index); }) {
  using namespace theme;
  setObjectName(QStringLiteral("TextEditorMain"));
  setAcceptDrops(true);
  setFocusPolicy(Qt::NoFocus);
  TextBlockController& controller = services_.controller;

  content_ = new QWidget;
  clipping_ = new OverflowClipping(content_, size::textPaneMinWidth, size::textPaneMinHeight, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(clipping_);

  scroll_ = new QScrollArea(content_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setFocusPolicy(Qt::NoFocus);
  list_ = new QWidget;
  list_->setObjectName(QStringLiteral("TextEditorList"));
  listLayout_ = new QVBoxLayout(list_);
  // The list's view starts below the menu row, so that no card scrolls under the row's
  // half-transparent background and shows its text through the buttons.
  listLayout_->setContentsMargins(kListSideMargin, kCardSpacing, kListSideMargin, 0);
  listLayout_->setSpacing(kCardSpacing);
  endSpace_ = new QWidget(list_);
  endSpace_->setFixedHeight(size::blockSelectEndSpace);
  listLayout_->addWidget(endSpace_);
  addTarget_ = new TextEditorAddTarget(services_, list_);
  addTarget_->onDropHandled = [this] { setPaneCandidate(std::nullopt); };
  listLayout_->addWidget(addTarget_);
  listLayout_->addStretch(1);
  scroll_->setWidget(list_);

  menu_ = new TextAreaMenu(services_, content_);
  bar_ = new BlockSelectBar(services_, content_);
  content_->installEventFilter(new ResizeWatcher([this] { placeOverlays(); }, this));

  ScrollController& scrollController = controller.scrollController();
  QScrollBar* bar = scroll_->verticalScrollBar();
  auto report = [bar, &scrollController] { scrollController.setMetrics(bar->value(), bar->maximum()); };
  connect(bar, &QScrollBar::valueChanged, this, report);
  connect(bar, &QScrollBar::rangeChanged, this, report);
  scrollAnimation_ = new QVariantAnimation(this);
  scrollAnimation_->setEasingCurve(QEasingCurve::InOutCubic);
  connect(scrollAnimation_, &QVariantAnimation::valueChanged, this,
          [bar](const QVariant& value) { bar->setValue(static_cast<int>(std::lround(value.toDouble()))); });
  scrollSubscription_ = scrollController.animationRequested().listen([this, bar](const ScrollAnimation& animation) {
    scrollAnimation_->stop();
    scrollAnimation_->setStartValue(static_cast<double>(bar->value()));
    scrollAnimation_->setEndValue(animation.target);
    scrollAnimation_->setDuration(static_cast<int>(animation.duration.count()));
    scrollAnimation_->start();
  });

  keysSubscription_ = controller.keyListProvider().listen([this](const auto&) { syncCards(); });
  enabledSubscription_ = controller.isEnabledProvider().changed().listen([this](bool) { rebuild(); });
  syncCards();
  rebuild();
}

TextEditorMain::~TextEditorMain() { services_.controller.rebuildTextEditorMain = nullptr; }

TextEditorCardCheckBox* TextEditorMain::wrapperOf(int textBlockKey) const {
  const auto found = wrappers_.find(textBlockKey);
  return found == wrappers_.end() ? nullptr : found->second;
}

TextEditorCard* TextEditorMain::cardOf(int textBlockKey) const {
  TextEditorCardCheckBox* wrapper = wrapperOf(textBlockKey);
  return wrapper ? wrapper->card() : nullptr;
}

TextEditorCard* TextEditorMain::cardAt(int index) const {
  const auto& keys = services_.controller.keyListProvider().get();
  if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) return nullptr;
  return cardOf(keys[static_cast<std::size_t>(index)]);
}

double TextEditorMain::fieldHeightAt(int index) const {
  TextEditorCard* card = cardAt(index);
  return card ? card->textField()->height() : 0.0;
}

void TextEditorMain::syncCards() {
  TextBlockController& controller = services_.controller;
  const std::vector<int> keys = controller.keyListProvider().get();
  const std::set<int> listed(keys.begin(), keys.end());
  for (auto it = wrappers_.begin(); it != wrappers_.end();) {
    if (listed.contains(it->first)) {
      ++it;
      continue;
    }
    // The card's own field may be running the key that removed its block.
    listLayout_->removeWidget(it->second);
    it->second->hide();
    it->second->deleteLater();
    it = wrappers_.erase(it);
  }
  const bool editable = controller.isEnabledProvider().get() && !controller.isBlockSelectMode();
  TextEditorCard* newFirst = nullptr;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int key = keys[i];
    const FieldPlace place{static_cast<int>(i), i + 1 == keys.size()};
    TextEditorCardCheckBox* wrapper = wrapperOf(key);
    if (!wrapper) {
      auto* card = new TextEditorCard(services_, icons_, key, place);
      card->setEditable(editable);
      card->onFieldFocused = [this](TextEditorCard* focused) { scroll_->ensureWidgetVisible(focused, 0, 8); };
      card->onDropHandled = [this] { setPaneCandidate(std::nullopt); };
      wrapper = new TextEditorCardCheckBox(card, controller.services().store.notifierOf(key), [this, card] {
        services_.controller.blockSelect().onTapDownTextBlockInBlockSelectMode(card->place().index);
      });
      wrapper->setBlockSelectMode(controller.isBlockSelectMode());
      wrappers_.emplace(key, wrapper);
      if (i == 0) newFirst = card;
    } else {
      wrapper->card()->setPlace(place);
    }
    // The cards come first, in key order.
    const int layoutIndex = static_cast<int>(i);
    QLayoutItem* item = listLayout_->itemAt(layoutIndex);
    if (!item || item->widget() != wrapper) {
      listLayout_->removeWidget(wrapper);
      listLayout_->insertWidget(layoutIndex, wrapper);
    }
  }
  content_->setVisible(!keys.empty());
  menu_->setOptions(static_cast<int>(keys.size()), !controller.isBlockSelectMode());
  if (newFirst && !qobject_cast<TextBlockTextField*>(QApplication::focusWidget())) {
    newFirst->textField()->setFocus(Qt::OtherFocusReason);
  }
}

void TextEditorMain::rebuild() {
  TextBlockController& controller = services_.controller;
  controller.rebuildTextEditorMain = [this] { rebuild(); };
  const bool mode = controller.isBlockSelectMode();
  if (mode) controller.blockSelect().recheckBlockSelectModeExportButtonEnabled();
  const bool editable = controller.isEnabledProvider().get() && !mode;
  for (auto& [key, wrapper] : wrappers_) {
    wrapper->setBlockSelectMode(mode);
    wrapper->card()->setEditable(editable);
  }
  addTarget_->setVisible(!mode);
  endSpace_->setVisible(mode);
  menu_->setOptions(static_cast<int>(controller.keyListProvider().get().size()), !mode);
  bar_->setVisible(mode);
  bar_->refresh();
  placeOverlays();
  if (mode != builtMode_) {
    builtMode_ = mode;
    // In the mode the pane's own key handler takes the keys.
    setFocusPolicy(mode ? Qt::StrongFocus : Qt::NoFocus);
    if (mode) setFocus(Qt::OtherFocusReason);
  }
}

void TextEditorMain::placeOverlays() {
  const bool mode = services_.controller.isBlockSelectMode();
  const int scrollBarWidth = scroll_->verticalScrollBar()->sizeHint().width();
  scroll_->setGeometry(content_->rect().adjusted(0, theme::size::textAreaMenuHeight, 0, 0));
  const int indent = mode ? theme::size::blockSelectIndent : 0;
  const int left = kListSideMargin + indent;
  menu_->setGeometry(left, 0, std::max(0, content_->width() - scrollBarWidth - left - kListSideMargin),
                     theme::size::textAreaMenuHeight);
  menu_->raise();
  const QSize barSize = bar_->sizeHint();
  const int barWidth = content_->width() - scrollBarWidth - 2 * kListSideMargin;
  bar_->setGeometry(kListSideMargin, content_->height() - barSize.height() - kListSideMargin, std::max(0, barWidth),
                    barSize.height());
  bar_->raise();
}

void TextEditorMain::keyPressEvent(QKeyEvent* event) {
  if (keyHandler_.onKeyEvent(keyPressOf(*event)) == KeyEventResult::handled) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TextEditorMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeOverlays();
}

void TextEditorMain::setPaneCandidate(std::optional<std::string> characterKey) {
  paneCandidate_ = characterKey;
  addTarget_->setPaneCandidate(std::move(characterKey));
}

void TextEditorMain::dragEnterEvent(QDragEnterEvent* event) {
  if (!CharacterDrop::carriesCharacter(*event->mimeData())) return;
  event->acceptProposedAction();
  setPaneCandidate(CharacterDrop::draggedKey(*event->mimeData(), services_.characterList));
}

void TextEditorMain::dragMoveEvent(QDragMoveEvent* event) {
  if (CharacterDrop::carriesCharacter(*event->mimeData())) event->acceptProposedAction();
}

void TextEditorMain::dragLeaveEvent(QDragLeaveEvent*) { setPaneCandidate(std::nullopt); }

void TextEditorMain::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  setPaneCandidate(std::nullopt);
  // A drop beside the cards adds a block even for a character that cannot speak yet.
  if (const auto key = CharacterDrop::draggedKey(*event->mimeData(), services_.characterList))
    services_.controller.operations().addByCharacter(*key);
}

}  // namespace tavrin
