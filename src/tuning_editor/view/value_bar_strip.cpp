#include "tuning_editor/view/value_bar_strip.h"

#include <QPaintEvent>
#include <QPainter>

#include "app_model/settings/tuning_automation_edit_unit.h"
#include "tuning_editor/tuning_data_editor_controller.h"
#include "tuning_editor/view/accent_bar.h"

namespace tavrin {

namespace {

// The band of a bar: the maximum 16 below the top, the minimum 40 above the bottom.
constexpr double kTopPadding = 16;
constexpr double kBottomPadding = 40;
constexpr double kTextPosition = 4;
constexpr int kLeadingBarWidth = 32;

}  // namespace

ValueBarStrip::ValueBarStrip(TuningDataEditorController& controller, AutomationParameter parameter,
                             const AutomationViewSettings& settings, QWidget* parent)
    : QWidget(parent), controller_(controller), parameter_(std::move(parameter)), settings_(settings) {
  setObjectName(QStringLiteral("ValueBarStrip"));
  subscriptions_.push_back(
      controller_.diffTuningEditDataProvider().changed().listen([this](const auto&) { relayout(); }));
  subscriptions_.push_back(
      controller_.absSliderParameterProvider().changed().listen([this](const auto&) { relayout(); }));
  subscriptions_.push_back(controller_.sentenceIndexProvider().changed().listen([this](const auto&) { relayout(); }));
  relayout();
}

void ValueBarStrip::relayout() {
  row_ = AutomationBarLayoutFunc::layout(controller_.sentenceListProvider().get(),
                                         controller_.sentenceIndexProvider().get(), TuningAutomationEditUnit::mora,
                                         parameter_,
                                         parameter_.wholeLineValue(controller_.absSliderParameterProvider().get()));
  updateGeometry();
  update();
}

QSize ValueBarStrip::sizeHint() const { return QSize(row_.width, 200); }

void ValueBarStrip::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRect(event->rect());
  const ValueRange range = parameter_.range();
  AccentBar bar;
  bar.colour = QColor::fromRgba(parameter_.color());
  bar.defaultValue = range.defaultValue;
  bar.maximum = range.max;
  bar.minimum = range.min;
  bar.viewSettings = settings_;
  bar.topPadding = kTopPadding;
  bar.bottomPadding = kBottomPadding;
  bar.textPosition = kTextPosition;
  bar.height = height();
  const QRectF exposed(event->rect());
  auto draw = [&](double x, double width, double value, std::optional<double> previous, bool number) {
    bar.width = width;
    bar.value = value;
    bar.previousValue = previous;
    bar.numberVisibility = number;
    if (bar.paintedRect(QPointF(x, 0), height()).intersects(exposed)) bar.paint(painter, QPointF(x, 0), height());
  };
  const double wholeLine = parameter_.wholeLineValue(controller_.absSliderParameterProvider().get());
  if (row_.leadingBar) draw(0, kLeadingBarWidth, wholeLine, std::nullopt, true);
  if (row_.emptyStartWidth > 0) draw(kLeadingBarWidth, row_.emptyStartWidth, wholeLine, wholeLine, false);
  for (const AutomationBarLayout& layout : row_.bars) {
    draw(layout.x, layout.width, layout.value, layout.previousValue, layout.numberVisible());
  }
}

}  // namespace tavrin
