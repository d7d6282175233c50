#include "main_window/view/loading_page.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "main_window/main_window_texts.h"

namespace tavrin {

namespace {

constexpr int kBusyBarWidth = 240;
constexpr int kTitleSizeStep = 10;

}  // namespace

LoadingPage::LoadingPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LoadingPage"));

  auto* title = new QLabel(MainWindowTexts::text(MainWindowText::appTitle), this);
  title->setObjectName(QStringLiteral("LoadingPageTitle"));
  QFont titleFont = title->font();
  titleFont.setPointSize(titleFont.pointSize() + kTitleSizeStep);
  title->setFont(titleFont);
  title->setAlignment(Qt::AlignCenter);

  auto* busy = new QProgressBar(this);
  busy->setObjectName(QStringLiteral("LoadingPageBusyBar"));
  busy->setRange(0, 0);  // no known length: a moving busy bar
  busy->setTextVisible(false);
  busy->setFixedWidth(kBusyBarWidth);

  auto* caption = new QLabel(MainWindowTexts::text(MainWindowText::loading), this);
  caption->setObjectName(QStringLiteral("LoadingPageCaption"));
  caption->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  layout->addWidget(title);
  layout->addWidget(busy, 0, Qt::AlignHCenter);
  layout->addWidget(caption);
  layout->addStretch();
}

}  // namespace tavrin
