#pragma once

#include <QLocale>
#include <memory>

#include "core/l10n/app_localizations.h"
#include "core/l10n/app_localizations_delegate.h"
#include "platform/registry.h"

namespace tavrin::test {

// Shows the screens in `language` ("ja" or "en") while it lives, through the registered texts the
// text tables read; then the texts registered before it (or none) again.
class ScopedScreenLanguage {
 public:
  explicit ScopedScreenLanguage(QLocale::Language language) : previous_(Registry::find<const AppLocalizations>()) {
    Registry::put<const AppLocalizations>(AppLocalizationsDelegate::load(QLocale(language)));
  }
  ~ScopedScreenLanguage() {
    if (previous_) {
      Registry::put<const AppLocalizations>(previous_);
    } else {
      Registry::remove<const AppLocalizations>();
    }
  }
  ScopedScreenLanguage(const ScopedScreenLanguage&) = delete;
  ScopedScreenLanguage& operator=(const ScopedScreenLanguage&) = delete;

 private:
  std::shared_ptr<const AppLocalizations> previous_;
};

}  // namespace tavrin::test
