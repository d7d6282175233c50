#include "user_dictionary/master_word_entry.h"

namespace tavrin {

MasterWordEntry::MasterWordEntry(int index, std::string headline, MasterWordTypeEnum wordType, int priority,
                                 ImmutableList<AccentPhrase> accentList)
    : UserDicEntry{index, headline},
      wordType_(wordType),
      wdicEntry_(index, std::move(headline), MasterWordTypeEnumFunc::wordType(wordType), priority,
                 std::move(accentList)) {}

MasterWordEntry MasterWordEntry::withIndex(int index) const {
  auto copy = *this;
  copy.index = index;
  copy.wdicEntry_ = wdicEntry_.withIndex(index);
  return copy;
}

MasterWordEntry MasterWordEntry::withHeadline(std::string headline) const {
  auto copy = *this;
  copy.headline = headline;
  copy.wdicEntry_ = wdicEntry_.withHeadline(std::move(headline));
  return copy;
}

MasterWordEntry MasterWordEntry::withWordType(MasterWordTypeEnum wordType) const {
  auto copy = *this;
  copy.wordType_ = wordType;
  copy.wdicEntry_ = wdicEntry_.withWordType(MasterWordTypeEnumFunc::wordType(wordType));
  return copy;
}

MasterWordEntry MasterWordEntry::withPriority(int priority) const {
  auto copy = *this;
  copy.wdicEntry_ = wdicEntry_.withPriority(priority);
  return copy;
}

MasterWordEntry MasterWordEntry::withAccentList(ImmutableList<AccentPhrase> accentList) const {
  auto copy = *this;
  copy.wdicEntry_ = wdicEntry_.withAccentList(std::move(accentList));
  return copy;
}

MasterWordEntry MasterWordEntry::setByTuningData(const TuningData& tuningData) const {
  auto copy = *this;
  copy.wdicEntry_ = wdicEntry_.setByTuningData(tuningData);
  return copy;
}

}  // namespace tavrin
