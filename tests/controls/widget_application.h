#pragma once

#include <QApplication>
#include <QLocale>
#include <memory>

#include "core/l10n/app_localizations_delegate.h"
#include "platform/registry.h"

namespace tavrin::test {

// A QApplication for widget tests, made on first use and kept for the process, with the
// Japanese texts registered.
inline void ensureWidgetApplication() {
  if (QApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "tavrin_controls_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  Registry::put<const AppLocalizations>(AppLocalizationsDelegate::load(QLocale(QLocale::Japanese)));
}

}  // namespace tavrin::test
