#include "core/l10n/app_localizations_delegate.h"

#include "core/app_error.h"
#include "core/l10n/app_localizations_en.h"
#include "core/l10n/app_localizations_ja.h"
#include "platform/registry.h"

namespace tavrin {

bool AppLocalizationsDelegate::isSupported(const QLocale& locale) {
  // QLocale keeps languages in canonical form (deprecated codes are already replaced).
  return locale.language() == QLocale::English || locale.language() == QLocale::Japanese;
}

std::shared_ptr<const AppLocalizations> AppLocalizationsDelegate::load(const QLocale& locale) {
  if (locale.language() == QLocale::English) return std::make_shared<AppLocalizationsEn>();
  if (locale.language() == QLocale::Japanese) return std::make_shared<AppLocalizationsJa>();
  throw ArgumentError("AppLocalizations.delegate failed to load unsupported locale \"" + locale.name().toStdString() +
                      "\".");
}

QLocale AppLocalizationsDelegate::resolve(const QStringList& preferredLanguages) {
  for (const QString& language : preferredLanguages) {
    const QLocale locale(language);
    if (isSupported(locale)) return QLocale(locale.language());
  }
  return QLocale(QLocale::English);
}

const AppLocalizations& AppLocalizationsDelegate::registerForSystem() {
  auto texts = load(resolve(QLocale::system().uiLanguages()));
  Registry::put<const AppLocalizations>(texts);
  return *texts;
}

}  // namespace tavrin
