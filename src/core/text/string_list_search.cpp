/*
 * Filters a fixed list of texts by keywords. A query is first cut into keywords, and the keyword
 * search then puts keywords and texts through the same width conversion before comparing them. The
 * converted forms serve only for matching; the result holds the original texts.
 */
#include "core/text/string_list_search.h"

#include <QRegularExpression>

#include "core/text/str_converter.h"

namespace tavrin {

QStringList StringListSearch::searchByQuery(const QString& query) const {
  // Unicode white space, so that the ideographic space of Japanese input separates keywords too.
  static const QRegularExpression whiteSpace(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
  // A blank query yields one empty keyword, not an empty list; since each text contains it, the
  // search still returns all texts.
  return searchByKeywordList(query.trimmed().split(whiteSpace));
}

QStringList StringListSearch::searchByKeywordList(const QStringList& keywords) const {
  if (keywords.isEmpty()) return texts_;
  QStringList converted;
  for (const auto& keyword : keywords) converted.push_back(StrConverter::fullWidthToHalfWidthAlphameric(keyword));
  QStringList result;
  for (const auto& text : texts_) {
    const QString plain = StrConverter::fullWidthToHalfWidthAlphameric(text);
    bool all = true;
    for (const auto& keyword : converted) {
      if (!plain.contains(keyword)) {
        all = false;
        break;
      }
    }
    if (all) result.push_back(text);
  }
  return result;
}

}  // namespace tavrin
