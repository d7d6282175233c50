#include "core/paths/standard_path_service.h"

#include <QDir>
#include <QStandardPaths>

namespace tavrin {

namespace {

std::optional<std::string> existingFolder(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  QDir().mkpath(path);
  return path.toStdString();
}

}  // namespace

std::optional<std::string> StandardPathService::applicationSupportDirectory() const {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) return std::nullopt;
  return existingFolder(base + QStringLiteral("/Vaxo/TAVRIN2 Editor"));
}

std::optional<std::string> StandardPathService::documentsDirectory() const {
  return existingFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace tavrin
