#pragma once

#include <QLocale>
#include <QStringList>
#include <memory>

#include "core/l10n/app_localizations.h"

namespace tavrin {

// Chooses and loads the texts for a locale. English and Japanese are supported, English first
// and as the fallback; only the language decides, the region is ignored.
class AppLocalizationsDelegate {
 public:
  static bool isSupported(const QLocale& locale);

  // The texts of "en" or "ja"; fails with an ArgumentError naming the locale for any other.
  static std::shared_ptr<const AppLocalizations> load(const QLocale& locale);

  // The texts never change while the program runs.
  static bool shouldReload() { return false; }

  // The first of the preferred languages (as QLocale::uiLanguages() lists them, best first) that
  // is supported, else English.
  static QLocale resolve(const QStringList& preferredLanguages);

  // Resolves the system's preferred languages and registers the texts for `of()`.
  static const AppLocalizations& registerForSystem();
};

}  // namespace tavrin
