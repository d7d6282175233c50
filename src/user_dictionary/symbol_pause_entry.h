#pragma once

#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "user_dictionary/entry_outcome.h"
#include "user_dictionary/user_dic_entry.h"
#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin {

// One symbol of a symbol-pause dictionary: wherever `headline` occurs, the engine puts a silence of
// `pauseLength` milliseconds. Neither bound is checked here: the register page limits new values, and a
// value read from a file is taken unchanged.
struct SymbolPauseEntry : UserDicEntry {
  int pauseLength = 0;  // milliseconds

  bool operator==(const SymbolPauseEntry&) const = default;

  SymbolPauseEntry withIndex(int newIndex) const;
  SymbolPauseEntry withHeadline(std::string newHeadline) const;
  SymbolPauseEntry withPauseLength(int milliseconds) const;

  static SymbolPauseEntry make(int index, std::string headline, int pauseLength);
  static SymbolPauseEntry from(const SymbolPauseEntry& entry) { return entry; }

  // Makes the entry from its stored JSON text; the engine decodes the stored intermediate language and
  // the pause is the sentence end's silence.
  static QCoro::Task<EntryOutcome<SymbolPauseEntry>> fromMorvek(UserDictionaryEngine& engine, int index,
                                                                std::string json);

  // The entry's stored JSON text, or nothing when the engine cannot encode it.
  static QCoro::Task<std::optional<std::string>> getJsonString(UserDictionaryEngine& engine, SymbolPauseEntry entry);

  // The plain intermediate-language document of a pause of `milliseconds`.
  static std::string plainDocument(int milliseconds);
};

}  // namespace tavrin
