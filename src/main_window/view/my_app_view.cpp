#include "main_window/view/my_app_view.h"

#include <QVBoxLayout>

#include "main_window/view/loading_page.h"

namespace tavrin {

MyAppView::MyAppView(std::optional<QString> projectFilePath, QWidget* parent)
    : QWidget(parent), projectFilePath_(std::move(projectFilePath)) {
  setObjectName(QStringLiteral("MyApp"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new LoadingPage(this));
}

}  // namespace tavrin
