#include "core/text/str_converter.h"

namespace tavrin {

QString StrConverter::fullWidthToHalfWidthAlphameric(const QString& text) {
  QString result = text;
  for (QChar& c : result) {
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E) {
      c = QChar(static_cast<char16_t>(u - 0xFEE0));
    } else if (u == 0x201C || u == 0x201D) {
      c = QChar(u'"');
    } else if (u == 0x2019) {
      c = QChar(u'\'');
    }
  }
  return result;
}

QString StrConverter::fullWidthToHalfWidthWithNumStr(const QString& text) {
  QString result = text;
  for (QChar& c : result) {
    const char16_t u = c.unicode();
    if (u >= 0xFF10 && u <= 0xFF19) {
      c = QChar(static_cast<char16_t>(u'0' + (u - 0xFF10)));
    } else if (u == 0xFF0B) {
      c = QChar(u'+');
    } else if (u == 0x002D || u == 0xFF70 || u == 0x30FC) {
      c = QChar(u'-');
    } else if (u == 0xFF0E || u == 0x3002) {
      c = QChar(u'.');
    }
  }
  return result;
}

}  // namespace tavrin
