#pragma once

#include <filesystem>
#include <optional>

#include <qcoro/qcorotask.h>

#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/read_user_dic_result.h"
#include "user_dictionary/symbol_pause_entry.h"
#include "user_dictionary/user_dictionary_engine.h"
#include "user_dictionary/write_user_dic_result.h"

namespace tavrin {

// One symbol-pause dictionary file, registered with the engine under its own path. The engine and writer
// must outlive this object's tasks; UI thread only.
class SymbolPauseDictionary {
 public:
  SymbolPauseDictionary(std::filesystem::path path, UserDictionaryEngine& engine, DictionaryWriter& writer)
      : path_(std::move(path)), engine_(engine), writer_(writer) {}

  const std::filesystem::path& path() const { return path_; }

  QCoro::Task<UserDicOperationResult> load();
  QCoro::Task<UserDicOperationResult> reload();
  // Registers the file again first; a file the engine refuses shows no entries, however well formed.
  QCoro::Task<ReadUserDicResult<SymbolPauseEntry>> readContents();
  QCoro::Task<WriteUserDicResult> editElement(std::optional<int> index, SymbolPauseEntry entry);
  QCoro::Task<WriteUserDicResult> deleteElement(int index);

 private:
  std::filesystem::path path_;
  UserDictionaryEngine& engine_;
  DictionaryWriter& writer_;
};

}  // namespace tavrin
