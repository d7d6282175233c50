#include "main_window/view/pane_placeholder.h"

#include <QLabel>
#include <QVBoxLayout>

#include "controls/theme.h"

namespace tavrin {

PanePlaceholder::PanePlaceholder(const QString& title, QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  auto* label = new QLabel(title, this);
  label->setObjectName(QStringLiteral("panePlaceholderTitle"));
  QFont font = label->font();
  font.setPointSize(14);
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(theme::grey::shade300).name()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->addWidget(label, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addStretch(1);
}

}  // namespace tavrin
