#include "host/app_library.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

AppLibrary::AppLibrary(const QString& path) : library_(path) {}

bool AppLibrary::load() {
  if (!library_.load()) {
    error_ = library_.errorString();
    return false;
  }
  entry_ = reinterpret_cast<AppEntryFunction>(library_.resolve(kAppEntrySymbol));
  if (entry_ == nullptr) {
    error_ = QStringLiteral("%1 has no entry %2").arg(library_.fileName(), QString::fromLatin1(kAppEntrySymbol));
    return false;
  }
  return true;
}

QString AppLibrary::besideProgram() {
  // The running program's own path, which the system gives before any application object exists.
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return QFileInfo(program).dir().filePath(QStringLiteral("libApp.so"));
}

}  // namespace tavrin
