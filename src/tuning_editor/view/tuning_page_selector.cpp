#include "tuning_editor/view/tuning_page_selector.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "controls/view/app_theme.h"
#include "tuning_editor/tuning_data_editor_controller.h"
#include "tuning_editor/tuning_editor_metrics.h"
#include "tuning_editor/tuning_frame_texts.h"
#include "tuning_editor/tuning_page_selector_func.h"
#include "tuning_editor/view/tuning_page_select_button.h"
#include "tuning_editor/view/tuning_view_style.h"

namespace tavrin {

namespace {

using namespace TuningViewStyle;
constexpr int kSelectorPadding = 6;

struct ValueTab {
  TuningFrameText text;
  TuningPageIcon icon;
  TuningPage page;
  unsigned colour;
};

constexpr ValueTab kValueTabs[] = {
    {TuningFrameText::volumeTab, TuningPageIcon::loudspeaker, TuningPage::volume, TuningEditorMetrics::volumeColor},
    {TuningFrameText::speedTab, TuningPageIcon::speedometer, TuningPage::speed, TuningEditorMetrics::speedColor},
    {TuningFrameText::pitchTab, TuningPageIcon::tuningFork, TuningPage::pitch, TuningEditorMetrics::pitchColor},
    {TuningFrameText::emphasisTab, TuningPageIcon::waveTrace, TuningPage::emph, TuningEditorMetrics::emphColor},
};

}  // namespace

TuningPageSelector::TuningPageSelector(TuningDataEditorController& controller, bool sliderPagesEnabled, QWidget* parent)
    : QWidget(parent), controller_(controller), sliderPagesEnabled_(sliderPagesEnabled) {
  setObjectName(QStringLiteral("TuningPageSelector"));
  setFixedWidth(selectorWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kSelectorPadding, kSelectorPadding, 0, kSelectorPadding);
  column->setSpacing(tabSpacing);
  mainTabs_ = new QVBoxLayout;
  mainTabs_->setSpacing(tabSpacing);
  column->addLayout(mainTabs_);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("TuningPageSelectorScroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->setWidgetResizable(true);
  scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  column->addWidget(scroll_, 1);

  auto rebuildOn = [this](auto& cell) {
    subscriptions_.push_back(cell.changed().listen([this](const auto&) { rebuild(); }));
  };
  rebuildOn(controller_.tuningPageProvider());
  rebuildOn(controller_.selectedStyleProvider());
  rebuildOn(controller_.diffTuningEditDataProvider());
  rebuildOn(controller_.serifStylesProvider());
  rebuild();
}

void TuningPageSelector::setSliderPagesEnabled(bool enabled) {
  if (enabled == sliderPagesEnabled_) return;
  sliderPagesEnabled_ = enabled;
  rebuild();
}

std::vector<TuningPageSelector::TabModel> TuningPageSelector::currentTabs() const {
  const TuningPage page = controller_.tuningPageProvider().get();
  const std::string& style = controller_.selectedStyleProvider().get();
  const TuningEditData& data = controller_.diffTuningEditDataProvider().get();
  auto markerOf = [&](TuningPage target, unsigned colour, const std::string& key = {}) -> std::optional<unsigned> {
    if (TuningPageSelectorFunc::hasEditMarker(data, target, key)) return colour;
    return std::nullopt;
  };
  std::vector<TabModel> tabs;
  tabs.push_back({TuningFrameTexts::text(TuningFrameText::accentTab), TuningPageIcon::risingChart, std::nullopt,
                  TuningPage::accent, std::nullopt, true, page == TuningPage::accent, false});
  tabs.push_back({TuningFrameTexts::text(TuningFrameText::voiceEffectTab), TuningPageIcon::tuningSliders, std::nullopt,
                  TuningPage::all, std::nullopt, sliderPagesEnabled_, page == TuningPage::all, false});
  for (const ValueTab& value : kValueTabs) {
    tabs.push_back({TuningFrameTexts::text(value.text), value.icon, markerOf(value.page, value.colour), value.page,
                    std::nullopt, true, page == value.page, true});
  }
  for (const auto& [key, serifStyle] : controller_.serifStylesProvider().get()) {
    tabs.push_back({QString::fromStdString(serifStyle.name()), TuningPageIcon::smilingFace,
                    markerOf(TuningPage::style, TuningEditorMetrics::styleColor, key), TuningPage::style, key, true,
                    page == TuningPage::style && style == key, true});
  }
  return tabs;
}

void TuningPageSelector::rebuild() {
  std::vector<TabModel> next = currentTabs();
  if (!tabs_.empty() && next == shown_) return;
  shown_ = next;
  // A tab's press rebuilds the selector from inside the tab's own signal: the old tabs go later.
  for (TuningPageSelectButton* tab : tabs_) {
    if (tab->parentWidget() == this) {
      mainTabs_->removeWidget(tab);
      tab->hide();
      tab->deleteLater();
    }
  }
  tabs_.clear();
  if (QWidget* old = scroll_->takeWidget()) old->deleteLater();

  smallerTabs_ = new QWidget;
  smallerTabs_->setObjectName(QStringLiteral("TuningPageSelectorValueTabs"));
  auto* list = new QVBoxLayout(smallerTabs_);
  // The branch line runs down the left edge; the tabs' stubs meet it.
  list->setContentsMargins(8, 0, 0, 0);
  list->setSpacing(tabSpacing);
  using Button = TuningPageSelectButton;
  for (const TabModel& model : next) {
    std::function<void()> action;
    if (model.pressable) {
      // The page first, then the style.
      action = [this, page = model.page, styleKey = model.styleKey] {
        controller_.tuningPageProvider().set(page);
        if (styleKey) controller_.selectedStyleProvider().set(*styleKey);
      };
    }
    Button::Settings settings{model.text,       model.icon,
                              model.editMarker, std::move(action),
                              model.selected,   model.smaller ? Button::Form::smaller : Button::Form::main};
    auto* tab = new Button(std::move(settings), model.smaller ? smallerTabs_ : this);
    if (model.smaller) {
      list->addWidget(tab);
    } else {
      mainTabs_->addWidget(tab);
    }
    tabs_.push_back(tab);
  }
  list->addStretch(1);
  scroll_->setWidget(smallerTabs_);
  update();
}

void TuningPageSelector::paintEvent(QPaintEvent*) {
  // The branch line from below the main tabs down the value tabs' region.
  QPainter painter(this);
  const int x = scroll_->x() + 8;
  painter.fillRect(QRectF(x - 0.5, scroll_->y() - tabSpacing, 1, scroll_->height() + tabSpacing),
                   themeColor(branchLine));
}

}  // namespace tavrin
