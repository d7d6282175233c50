#include "host/single_instance_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace tavrin {

namespace {

QString defaultFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(QString applicationId, QString folder)
    : applicationId_(std::move(applicationId)), folder_(folder.isEmpty() ? defaultFolder() : std::move(folder)) {}

QString SingleInstanceLock::lockFilePath() const {
  return QDir(folder_).filePath(applicationId_ + QStringLiteral(".lock"));
}

SingleInstanceLock::Outcome SingleInstanceLock::acquire() {
  if (applicationId_.isEmpty()) return Outcome::unchecked;
  if (lock_ && lock_->isLocked()) return Outcome::acquired;
  QDir().mkpath(folder_);
  lock_ = std::make_unique<QLockFile>(lockFilePath());
  // Only a dead owner makes a lock stale, never its age: an editor may run for days.
  lock_->setStaleLockTime(0);
  return lock_->tryLock(0) ? Outcome::acquired : Outcome::alreadyRunning;
}

}  // namespace tavrin
