#pragma once

#include <QString>

namespace tavrin {

// Full-width to half-width conversions of user input.
struct StrConverter {
  // U+FF01..U+FF5E to U+0021..U+007E, the curly double quotes to '"' and U+2019 to '\''.
  // Everything else (the ideographic space too) stays.
  static QString fullWidthToHalfWidthAlphameric(const QString& text);

  // For typed numbers: full-width digits, '＋', '－'-like marks (U+002D, U+FF70, U+30FC), '．' and
  // '。' become "0"-"9", "+", "-", ".". The full-width hyphen-minus U+FF0D stays.
  static QString fullWidthToHalfWidthWithNumStr(const QString& text);
};

}  // namespace tavrin
