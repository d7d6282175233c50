#include "host/app_library.h"

#include <QCoreApplication>
#include <QDir>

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
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libApp.so"));
}

}  // namespace tavrin
