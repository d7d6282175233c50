#pragma once

#include <filesystem>

#include <qcoro/qcorotask.h>

#include "user_dictionary/phrase_entry.h"
#include "user_dictionary/read_user_dic_result.h"
#include "user_dictionary/symbol_pause_entry.h"
#include "user_dictionary/user_dictionary_engine.h"
#include "user_dictionary/word_entry.h"

namespace tavrin {

// Reads the dictionary files. A failed read never gives part of the entries. Reads take no write guard.
// UI thread only; the reader and the engine must outlive every task they return.
class DictionaryReader {
 public:
  explicit DictionaryReader(UserDictionaryEngine& engine) : engine_(engine) {}

  // The file must be strict UTF-8 and begin with "#"; comment (";") and blank lines are skipped.
  static ReadUserDicResult<WordEntry> readWdic(const std::filesystem::path& path);

  // JSON-lines files: a header line, then each entry opened by a "------" line. Entries are made one
  // after another, in file order; one bad entry fails the whole file with failureBadFormat.
  QCoro::Task<ReadUserDicResult<PhraseEntry>> readPdic(std::filesystem::path path);
  QCoro::Task<ReadUserDicResult<SymbolPauseEntry>> readSdic(std::filesystem::path path);

 private:
  UserDictionaryEngine& engine_;
};

}  // namespace tavrin
