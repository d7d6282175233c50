#include "controls/path_with_browse_button_controller.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

QString toString(BrowseButtonMode mode) {
  return mode == BrowseButtonMode::directory ? QStringLiteral("BrowseButtonMode.directory")
                                             : QStringLiteral("BrowseButtonMode.file");
}

PathWithBrowseButtonController::PathWithBrowseButtonController(FileDialogService& dialogs, BrowseButtonMode mode,
                                                               std::function<void(const QString&)> onPathChosen,
                                                               std::optional<QStringList> extensionList)
    : dialogs_(dialogs),
      mode_(mode),
      onPathChosen_(std::move(onPathChosen)),
      extensionList_(std::move(extensionList)) {}

void PathWithBrowseButtonController::setPathString(const QString& path) {
  if (pathText_.text() != path) pathText_.setText(path);
}

std::optional<QString> PathWithBrowseButtonController::startFolderOf(const QString& path) {
  // An empty path has no folder of its own; the host then picks where to start.
  if (path.trimmed().isEmpty()) return std::nullopt;
  const QString folder = QFileInfo(path).path();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return std::nullopt;
  return QDir::cleanPath(folder);
}

QCoro::Task<> PathWithBrowseButtonController::onReferenceButtonPressed() {
  const FileDialogResult result =
      mode_ == BrowseButtonMode::file
          ? co_await dialogs_.openFile(extensionList_.value_or(QStringList()), startFolderOf(pathText_.text()))
          : co_await dialogs_.openFolder();
  if (!result.isChosen()) co_return;
  setPathString(result.path);
  if (onPathChosen_) onPathChosen_(result.path);
}

}  // namespace tavrin
