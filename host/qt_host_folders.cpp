#include "host/qt_host_folders.h"

#include <QStandardPaths>

namespace tavrin {

namespace {

std::optional<QString> toQt(const std::optional<std::string>& folder) {
  if (!folder) return std::nullopt;
  return QString::fromStdString(*folder);
}

}  // namespace

std::optional<QString> QtHostFolders::applicationSupport() const { return toQt(paths_.applicationSupportDirectory()); }

std::optional<QString> QtHostFolders::documents() const { return toQt(paths_.documentsDirectory()); }

std::optional<QString> QtHostFolders::temporary() const {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

}  // namespace tavrin
