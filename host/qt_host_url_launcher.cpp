/*
 * Hands a URL to the opener only if it is valid, has a host and uses http or https; false means
 * either refused or failed to open.
 */
#include "host/qt_host_url_launcher.h"

#include <QDesktopServices>

namespace tavrin {

QtHostUrlLauncher::QtHostUrlLauncher() : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

bool QtHostUrlLauncher::isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

bool QtHostUrlLauncher::openUrl(const QUrl& url) { return isWebAddress(url) && opener_(url); }

}  // namespace tavrin
