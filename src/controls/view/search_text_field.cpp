#include "controls/view/search_text_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "controls/view/app_theme.h"
#include "controls/view/line_edit_binding.h"
#include "controls/view/tap_outside_watcher.h"
#include "core/l10n/app_localizations.h"

namespace tavrin {

namespace {

constexpr int iconSize = 24;

// The icons at the end of the field, drawn rather than loaded.
class SuffixIcon : public QWidget {
 public:
  enum class Shape { magnifier, close };
  SuffixIcon(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
    setFixedSize(iconSize, iconSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  static void paint(QPainter& painter, QRectF box, Shape shape) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(themeColor(theme::colour::controlHint), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    if (shape == Shape::magnifier) {
      painter.drawEllipse(QPointF(c.x() - 1.5, c.y() - 1.5), 5, 5);
      painter.drawLine(QPointF(c.x() + 2, c.y() + 2), QPointF(c.x() + 6, c.y() + 6));
    } else {
      painter.drawLine(QPointF(c.x() - 4.5, c.y() - 4.5), QPointF(c.x() + 4.5, c.y() + 4.5));
      painter.drawLine(QPointF(c.x() + 4.5, c.y() - 4.5), QPointF(c.x() - 4.5, c.y() + 4.5));
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint(painter, rect(), shape_);
  }

 private:
  Shape shape_;
};

class ClearButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown() || underMouse()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(themeColor(theme::colour::controlButtonPressed));
      painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    SuffixIcon::paint(painter, rect(), SuffixIcon::Shape::close);
  }
};

}  // namespace

SearchTextField::SearchTextField(TextEditingController& controller, FocusNode& focusNode, const QString& hintText,
                                 Actions actions, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      edit_(new QLineEdit(this)),
      clear_(new ClearButton(this)),
      magnifier_(new SuffixIcon(SuffixIcon::Shape::magnifier, this)) {
  edit_->setFont(themePixelFont(14));
  edit_->setPlaceholderText(hintText);
  edit_->setFrame(false);
  edit_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                           .arg(themeColor(theme::colour::controlText).name(QColor::HexArgb)));
  QPalette editPalette = edit_->palette();
  editPalette.setColor(QPalette::PlaceholderText, themeColor(theme::colour::controlHint));
  edit_->setPalette(editPalette);
  new LineEditBinding(edit_, controller_, &focusNode);

  clear_->setFixedSize(iconSize, iconSize);
  clear_->setCursor(Qt::PointingHandCursor);
  clear_->setToolTip(AppLocalizations::of().tooltipClearSearchWord());
  clear_->setFocusPolicy(Qt::NoFocus);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 2, 4, 2);
  row->setSpacing(4);
  row->addWidget(edit_, 1);
  row->addWidget(magnifier_);
  row->addWidget(clear_);
  setMinimumHeight(32);

  if (actions.onSubmitted) {
    connect(edit_, &QLineEdit::returnPressed, this, [this, submit = actions.onSubmitted] { submit(edit_->text()); });
  }
  if (actions.onTapClear) connect(clear_, &QToolButton::clicked, this, actions.onTapClear);
  if (actions.onTapOutside) new TapOutsideWatcher(this, actions.onTapOutside);
  if (actions.onChanged) connect(edit_, &QLineEdit::textChanged, this, actions.onChanged);
  // Only the icon follows the typing; nothing else redraws.
  controller_.changed().listen(this, [this](const TextEditingValue&) { updateSuffixIcon(); });
  updateSuffixIcon();
}

void SearchTextField::updateSuffixIcon() {
  const bool empty = controller_.qText().isEmpty();
  magnifier_->setVisible(empty);
  clear_->setVisible(!empty);
}

void SearchTextField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(themeColor(theme::colour::fieldBorder), 1));
  painter.setBrush(themeColor(theme::colour::fieldBackground));
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

}  // namespace tavrin
