#pragma once

#include <QStringList>

namespace tavrin {

// Keyword search over a list of texts, blind to full-width and half-width forms of letters,
// digits and signs; otherwise exact (case-sensitive).
class StringListSearch {
 public:
  explicit StringListSearch(QStringList texts) : texts_(std::move(texts)) {}

  // The query is trimmed and split at runs of white space into keywords.
  QStringList searchByQuery(const QString& query) const;

  // The texts, in order and unchanged, that contain every keyword; all texts for no keywords.
  QStringList searchByKeywordList(const QStringList& keywords) const;

 private:
  QStringList texts_;
};

}  // namespace tavrin
