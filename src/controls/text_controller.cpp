#include "controls/text_controller.h"

#include <QHash>

namespace tavrin::TextController {

namespace {

const QHash<QString, QChar>& voicedPairs() {
  static const QHash<QString, QChar> pairs = [] {
    QHash<QString, QChar> map;
    const QString halfWidth = QStringLiteral("ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ");
    const QString voiced = QStringLiteral("ガギグゲゴザジズゼゾダヂヅデドバビブベボ");
    for (int i = 0; i < halfWidth.size(); ++i) map.insert(QString(halfWidth[i]) + u'ﾞ', voiced[i]);
    const QString halfWidthP = QStringLiteral("ﾊﾋﾌﾍﾎ");
    const QString semiVoiced = QStringLiteral("パピプペポ");
    for (int i = 0; i < halfWidthP.size(); ++i) map.insert(QString(halfWidthP[i]) + u'ﾟ', semiVoiced[i]);
    map.insert(QStringLiteral("ｳﾞ"), u'ヴ');
    return map;
  }();
  return pairs;
}

const QHash<QChar, QChar>& singles() {
  static const QHash<QChar, QChar> map = [] {
    QHash<QChar, QChar> result;
    const QString halfWidth = QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｬｭｮｯ｡｢｣､･ｰﾞﾟ");
    const QString fullWidth = QStringLiteral(
        "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンァィゥェォャュョッ"
        "。「」、・ー゛゜");
    Q_ASSERT(halfWidth.size() == fullWidth.size());
    for (int i = 0; i < halfWidth.size(); ++i) result.insert(halfWidth[i], fullWidth[i]);
    return result;
  }();
  return map;
}

}  // namespace

QString toKatakana(const QString& text) {
  QString result = text;
  for (QChar& c : result) {
    if (c.unicode() >= 0x3041 && c.unicode() <= 0x3096) c = QChar(static_cast<char16_t>(c.unicode() + 0x60));
  }
  return result;
}

QString toFullWidthKatakana(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    if (i + 1 < text.size()) {
      const auto pair = voicedPairs().constFind(text.mid(i, 2));
      if (pair != voicedPairs().cend()) {
        result.append(*pair);
        i += 2;
        continue;
      }
    }
    const auto single = singles().constFind(text[i]);
    result.append(single != singles().cend() ? *single : text[i]);
    ++i;
  }
  return result;
}

QString toFullWidthAlphabet(const QString& text) {
  QString result = text;
  for (QChar& c : result) {
    if (c.unicode() >= 0x21 && c.unicode() <= 0x7E) c = QChar(static_cast<char16_t>(c.unicode() + 0xFEE0));
  }
  return result;
}

QString replaceUnicodeCharacters(const QString& text) {
  // What a UTF-8 round trip with malformed sequences allowed gives: a surrogate without its
  // partner has no UTF-8 form and comes back as U+FFFD.
  QString result = text;
  for (qsizetype i = 0; i < result.size(); ++i) {
    const QChar c = result[i];
    if (c.isHighSurrogate() && i + 1 < result.size() && result[i + 1].isLowSurrogate()) {
      ++i;
    } else if (c.isSurrogate()) {
      result[i] = QChar::ReplacementCharacter;
    }
  }
  return result;
}

void replaceCRLFToLF(TextEditingController& controller) { controller.replaceCRLFToLF(); }

void selectAll(TextEditingController& controller) { controller.selectAll(); }

}  // namespace tavrin::TextController
