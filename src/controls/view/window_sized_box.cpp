#include "controls/view/window_sized_box.h"

#include <QEvent>
#include <QVBoxLayout>

namespace tavrin {

WindowSizedBox::WindowSizedBox(QWidget* content, std::function<QSize(QSize window)> sizeFor, QWidget* parent)
    : QWidget(parent), content_(content), sizeFor_(std::move(sizeFor)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(content_);
}

void WindowSizedBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (watchedWindow_ != window()) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window();
    watchedWindow_->installEventFilter(this);
  }
  fit();
}

bool WindowSizedBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::Resize) fit();
  return QWidget::eventFilter(watched, event);
}

void WindowSizedBox::fit() {
  if (!watchedWindow_ || watchedWindow_ == this) return;
  setFixedSize(sizeFor_(watchedWindow_->size()));
}

}  // namespace tavrin
