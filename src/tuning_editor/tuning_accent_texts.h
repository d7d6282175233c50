#pragma once

#include <QString>

#include "core/l10n/localized_text.h"

namespace tavrin::TuningAccentTexts {

// The accent pattern's right-click menu item; it exists in Japanese only.
inline constexpr LocalizedText deleteAccentPhrase{"アクセント句を削除", "アクセント句を削除"};

inline QString text(const LocalizedText& entry) {
  return QString::fromUtf8(entry.in(LocalizedTextFunc::screensAreJapanese()));
}

}  // namespace tavrin::TuningAccentTexts
