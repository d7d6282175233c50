#include "core/l10n/app_localizations.h"

#include "platform/registry.h"

namespace tavrin {

const AppLocalizations& AppLocalizations::of() { return Registry::get<const AppLocalizations>(); }

}  // namespace tavrin
