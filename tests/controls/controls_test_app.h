#pragma once

#include <QLocale>

#include "core/l10n/app_localizations_delegate.h"
#include "platform/registry.h"
#include "support/widget_application.h"

namespace tavrin::test {

// The widget application of the control tests, with the Japanese texts registered.
inline void ensureControlsApplication() {
  WidgetApplication::ensure();
  Registry::put<const AppLocalizations>(AppLocalizationsDelegate::load(QLocale(QLocale::Japanese)));
}

}  // namespace tavrin::test
