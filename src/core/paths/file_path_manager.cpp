#include "core/paths/file_path_manager.h"

#include <QUrl>
#include <nlohmann/json.hpp>

#include "core/app_error.h"
#include "core/paths/path_to_json_converter.h"

namespace tavrin {

FilePathManager::FilePathManager(std::string defaultPath, std::string relativeBase, std::string userPath)
    : defaultPath_(std::move(defaultPath)),
      baseUri_(PathToJsonConverter::toJson(relativeBase)),
      userUri_(PathToJsonConverter::toJson(userPath)) {}

std::string FilePathManager::userPath() const { return PathToJsonConverter::fromJson(userUri_); }

std::string FilePathManager::absoluteUserPath() const {
  if (userUri_.empty()) return {};
  // Reference resolution (RFC 3986): a relative reference is merged with the base's folder.
  const QUrl base(QString::fromStdString(baseUri_), QUrl::StrictMode);
  const QUrl reference(QString::fromStdString(userUri_), QUrl::StrictMode);
  const QUrl resolved = base.resolved(reference);
  if (!resolved.path(QUrl::FullyEncoded).startsWith(QLatin1Char('/'))) throw AppError("絶対パスがありません。");
  QUrl asFile = resolved;
  asFile.setScheme(QStringLiteral("file"));
  return PathToJsonConverter::fromJson(asFile.toString(QUrl::FullyEncoded).toStdString());
}

std::string FilePathManager::path() const { return userUri_.empty() ? defaultPath_ : absoluteUserPath(); }

}  // namespace tavrin
