#pragma once

#include <filesystem>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/log/log_sink.h"
#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/phrase_entry.h"
#include "user_dictionary/read_user_dic_result.h"
#include "user_dictionary/user_dictionary_engine.h"
#include "user_dictionary/write_user_dic_result.h"

namespace tavrin {

// One phrase dictionary file. Its path is also the key under which the file is registered with the
// engine. Keeps no entries. The engine, writer and log must outlive this object's tasks; UI thread only.
class PhraseDictionary {
 public:
  PhraseDictionary(std::filesystem::path path, UserDictionaryEngine& engine, DictionaryWriter& writer, LogSink& log)
      : path_(std::move(path)), engine_(engine), writer_(writer), log_(log) {}

  const std::filesystem::path& path() const { return path_; }

  QCoro::Task<ReadUserDicResult<PhraseEntry>> readContents();
  // Registers the file with the engine, replacing an earlier registration under the same key.
  QCoro::Task<UserDicOperationResult> loadDic();
  // Rewrites a readable file in this build's normal form: current header, one line per entry, no trailing
  // separator, every entry encoded afresh. Reports nothing: failures are logged and the file stays.
  QCoro::Task<void> restructure();
  // Replaces entry `index`, or appends when none is given.
  QCoro::Task<WriteUserDicResult> editElement(std::optional<int> index, PhraseEntry entry);
  QCoro::Task<WriteUserDicResult> deleteElement(int index);

 private:
  std::filesystem::path path_;
  UserDictionaryEngine& engine_;
  DictionaryWriter& writer_;
  LogSink& log_;
};

}  // namespace tavrin
