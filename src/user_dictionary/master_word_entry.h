#pragma once

#include <string>

#include "user_dictionary/master_word_type_enum.h"
#include "user_dictionary/user_dic_entry.h"
#include "user_dictionary/word_entry.h"

namespace tavrin {

// One word of the master-word dictionary: a word-dictionary entry further classified by a
// master-word type (a part of speech and a subject category). The wrapped word entry carries the
// same index and headline and the type's part of speech. Immutable: change it through the with…
// copies, which keep the wrapped entry in step.
class MasterWordEntry : public UserDicEntry {
 public:
  explicit MasterWordEntry(int index = -1, std::string headline = "",
                           MasterWordTypeEnum wordType = MasterWordTypeEnum::commonNoun_culture, int priority = 2000,
                           ImmutableList<AccentPhrase> accentList = {});

  MasterWordTypeEnum wordType() const { return wordType_; }
  int priority() const { return wdicEntry_.priority(); }
  const ImmutableList<AccentPhrase>& accentList() const { return wdicEntry_.accentList(); }
  const WordEntry& wdicEntry() const { return wdicEntry_; }

  MasterWordEntry withIndex(int index) const;
  MasterWordEntry withHeadline(std::string headline) const;
  MasterWordEntry withWordType(MasterWordTypeEnum wordType) const;
  MasterWordEntry withPriority(int priority) const;
  MasterWordEntry withAccentList(ImmutableList<AccentPhrase> accentList) const;

  static MasterWordEntry from(const MasterWordEntry& entry) { return entry; }

  std::string getYomi() const { return wdicEntry_.getYomi(); }
  std::string getAccentString() const { return wdicEntry_.getAccentString(); }
  std::string getPriorityString() const { return wdicEntry_.getPriorityString(); }
  TuningData getTuningData() const { return wdicEntry_.getTuningData(); }
  MasterWordEntry setByTuningData(const TuningData& tuningData) const;

  bool operator==(const MasterWordEntry&) const = default;

 private:
  MasterWordTypeEnum wordType_;
  WordEntry wdicEntry_;
};

}  // namespace tavrin
