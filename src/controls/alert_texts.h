#pragma once

#include <QString>

namespace tavrin {

// The shared alerts' own texts. They are the same in every interface language.
enum class AlertText { informationTitle, errorTitle, confirmTitle, detailLabel, ok, yes, no };

namespace AlertTexts {

QString text(AlertText id);

}  // namespace AlertTexts

}  // namespace tavrin
