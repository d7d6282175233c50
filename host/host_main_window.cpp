#include "host/host_main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

namespace tavrin {

namespace {

QStringList localPaths(const QMimeData* data) {
  QStringList paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  }
  return paths;
}

}  // namespace

HostMainWindow::HostMainWindow(QWidget* parent) : QMainWindow(parent), view_(new QWidget(this)) {
  setObjectName(QStringLiteral("HostMainWindow"));
  view_->setObjectName(QStringLiteral("HostView"));
  auto* layout = new QVBoxLayout(view_);
  layout->setContentsMargins(0, 0, 0, 0);
  setCentralWidget(view_);
  setAcceptDrops(true);
}

void HostMainWindow::destroyWindow() {
  destroying_ = true;
  close();
}

void HostMainWindow::closeEvent(QCloseEvent* event) {
  if (preventClose_ && !destroying_) {
    event->ignore();
    closeRequested_.publish();
    return;
  }
  event->accept();
}

void HostMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!localPaths(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void HostMainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!localPaths(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void HostMainWindow::dropEvent(QDropEvent* event) {
  const QStringList paths = localPaths(event->mimeData());
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  filesDropped_.publish(FileDrop{paths, view_->mapFrom(this, event->position().toPoint())});
}

}  // namespace tavrin
