#include "core/l10n/localized_text.h"

#include "core/l10n/app_localizations.h"
#include "platform/registry.h"

namespace tavrin::LocalizedTextFunc {

bool screensAreJapanese() {
  const auto texts = Registry::find<const AppLocalizations>();
  return !texts || texts->isJapanese();
}

}  // namespace tavrin::LocalizedTextFunc
