#pragma once

#include <optional>
#include <string>

#include <qcoro/qcorotask.h>
#include <nlohmann/json.hpp>

#include "user_dictionary/entry_outcome.h"
#include "user_dictionary/phrase_entry_tail_revert_info.h"
#include "user_dictionary/user_dic_entry.h"
#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin {

enum class TailRevert { enabled, disabled };

// One phrase of a phrase dictionary: wherever `headline` occurs, the engine speaks it with `sentence`.
// `sentence` is the phrase's one sentence in the plain intermediate language (the object with "bos",
// "eos", "timeline", "accents" and "controls"); turning it into tuning data is the engine bridge's
// converter's job. Immutable: change it through the with… copies.
class PhraseEntry : public UserDicEntry {
 public:
  // Start "S", end "F", no accent phrases: the sentence of a new entry.
  static nlohmann::ordered_json defaultSentence();

  PhraseEntry(int index, std::string headline, nlohmann::ordered_json sentence = defaultSentence());

  const nlohmann::ordered_json& sentence() const { return sentence_; }
  bool enableTailRevert() const { return enableTailRevert_; }
  const PhraseEntryTailRevertInfo& tailRevertInfo() const { return tailRevertInfo_; }

  PhraseEntry withIndex(int index) const;
  PhraseEntry withHeadline(std::string headline) const;
  PhraseEntry withSentence(nlohmann::ordered_json sentence) const;
  PhraseEntry withTailRevert(TailRevert tailRevert) const;
  PhraseEntry withTailRevertInfo(PhraseEntryTailRevertInfo info) const;

  bool operator==(const PhraseEntry&) const = default;

  // The same index, headline and sentence, with the default tail-revert settings (all kinds on).
  static PhraseEntry from(const PhraseEntry& entry);

  // Makes the entry from its stored JSON text (one entry of a JSON-lines file); the engine decodes the
  // stored intermediate language. Accent phrases without morae are dropped.
  static QCoro::Task<EntryOutcome<PhraseEntry>> fromMorvek(UserDictionaryEngine& engine, int index, std::string json);

  // The entry's stored JSON text (one line, no line end), or nothing when the engine cannot encode it.
  // This build's application type never adds revert tags.
  static QCoro::Task<std::optional<std::string>> getJsonString(UserDictionaryEngine& engine, PhraseEntry entry);

  // The plain intermediate-language document around one sentence, as compact JSON.
  static std::string plainDocument(const nlohmann::ordered_json& sentence);

  // Puts one revert tag of each due kind at the sentence's last timeline position: a kind is due when the
  // sentence sets an absolute value of it and `info` has its flag. For application types that revert at
  // phrase ends; this build's type does not.
  static nlohmann::ordered_json addRevertTag(nlohmann::ordered_json sentence, const PhraseEntryTailRevertInfo& info);

 private:
  nlohmann::ordered_json sentence_;
  bool enableTailRevert_ = true;
  PhraseEntryTailRevertInfo tailRevertInfo_;
};

}  // namespace tavrin
