#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tuning/accent_phrase.h"
#include "core/tuning/immutable_list.h"
#include "core/tuning/tuning_data.h"
#include "user_dictionary/entry_outcome.h"
#include "user_dictionary/user_dic_entry.h"
#include "user_dictionary/word_type_enum.h"

namespace tavrin {

// One word of a word dictionary: headline, part of speech, priority, and the reading split into accent
// phrases (the reading is not stored apart: it is the phrases' morae). `index` is the zero-based number
// of the entry's line in its file, header, comments and blank lines included; -1 for a new entry.
// Immutable: change it through the with… copies.
class WordEntry : public UserDicEntry {
 public:
  WordEntry() = default;
  WordEntry(int index, std::string headline, WordTypeEnum wordType, int priority,
            ImmutableList<AccentPhrase> accentList);

  WordTypeEnum wordType() const { return wordType_; }
  int priority() const { return priority_; }  // 1 to 9999
  const ImmutableList<AccentPhrase>& accentList() const { return accentList_; }

  WordEntry withIndex(int index) const;
  WordEntry withHeadline(std::string headline) const;
  WordEntry withWordType(WordTypeEnum wordType) const;
  WordEntry withPriority(int priority) const;
  WordEntry withAccentList(ImmutableList<AccentPhrase> accentList) const;

  bool operator==(const WordEntry&) const = default;

  // The named priorities, in this order.
  static const std::vector<std::pair<int, std::string>>& priorityPairMap();

  // Builds and validates an entry from its five texts. The error names the first fault, in the words the
  // register page shows.
  static EntryOutcome<WordEntry> fromStrings(std::string_view accent, std::string_view headline,
                                             std::string_view priority, std::string_view pos, std::string_view yomi,
                                             int index = -1);
  // An entry line: five non-empty fields separated by ";" (part of speech, headline, priority, reading,
  // accent), else "不正な行です".
  static EntryOutcome<WordEntry> fromMorvekWdicLine(int lineNumber, std::string_view line);
  // Whether the line has the entry-line shape (five non-empty ";"-separated fields), checks aside.
  static bool isEntryLine(std::string_view line);

  static WordEntry from(const WordEntry& entry) { return entry; }

  // The reading: all morae of all phrases, in order (katakana).
  std::string getYomi() const;
  // For each phrase "<accentDown>-<mora count>", then "s1" or "s2" after a short or long pause; comma
  // separated and closed by ":*".
  std::string getAccentString() const;
  // The name from priorityPairMap, else the priority in decimal.
  std::string getPriorityString() const;
  // The entry line without line end.
  std::string getWdicLine() const;

  // One sentence (start S, end F, no pauses) holding the phrases, for the accent editor.
  TuningData getTuningData() const;
  // A copy whose phrases are those of the tuning data's first sentence (unchanged when it has none).
  WordEntry setByTuningData(const TuningData& tuningData) const;

 private:
  WordTypeEnum wordType_ = WordTypeEnum::commonNoun;
  int priority_ = 1;
  ImmutableList<AccentPhrase> accentList_;
};

}  // namespace tavrin
